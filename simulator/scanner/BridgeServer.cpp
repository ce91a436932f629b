/*
 * Plays a rosbridge websocket server whose connection can be made slow, stalled or lost. A TCP
 * socket comes from the listener, passes the websocket handshake and becomes a BridgeClient, whose
 * frames go through Receive. Outbound frames all pass through one queue, which SendDue empties
 * according to the present faults. The device's faults are read but not watched, so FaultsChanged
 * has to be called after each change to them.
 */
#include "simulator/scanner/BridgeServer.h"

#include "simulator/scanner/BridgeClient.h"
#include "simulator/scanner/RosMessages.h"

#include <QWebSocket>

namespace Simulator {
namespace {

// A missing field passes; one that is there must be an integer, so 0.5 or "1" spoils the whole
// subscription.
bool HasWholeNumbers(const Json& subscription) {
    return std::ranges::all_of(std::array{"throttle_rate", "queue_length", "fragment_size"}, [&](const char* key) {
        return !subscription.contains(key) || Member(subscription, key).is_number_integer();
    });
}

} // namespace

BridgeServer::BridgeServer(const Device& device, Subscriber subscriber)
    : _device(device), _subscriber(std::move(subscriber)), _types(TopicTypes(device.options)),
      _listener(device.options.addresses, device.options.bridgePort, "the scanner's ROS bridge",
                [this](QTcpSocket* socket) {
                    socket->setParent(&_handshakes);
                    _handshakes.handleConnection(socket);
                }) {
    QObject::connect(&_handshakes, &QWebSocketServer::newConnection, [this] { Accept(); });
    _slowTimer.setSingleShot(true);
    _slowTimer.callOnTimeout([this] { SendDue(); });
}

void BridgeServer::FaultsChanged() {
    _listener.Apply(_device.faults);
    // All children, not Clients(): a deaf client whose connection has ended is no longer listed
    // there, yet it needs SetDeaf(false) to delete itself. Abort only schedules a deletion, so the
    // list does not change under the loop.
    for (QObject* child : _clients.children()) {
        auto* client = static_cast<BridgeClient*>(child);
        if (_device.Has(Fault::LinkLost))
            client->Abort();
        else
            client->SetDeaf(_device.Has(Fault::Stalled));
    }
    SendDue();
}

void BridgeServer::Publish(const QString& topic, const Json& message) {
    // Saves making a frame that nobody wants. SendDue looks at the subscriptions again when the
    // frame leaves.
    if (IsSubscribed(topic))
        Send(topic, PublishFrame(topic, message, _device.options.spelling));
}

void BridgeServer::Send(const QString& topic, const QString& frame) {
    // Every frame gets the same delay, so the queue is in order of due time and SendDue need only
    // look at the front.
    _outgoing.push_back({topic, frame, QDeadlineTimer(_device.options.slowDelay)});
    SendDue();
}

bool BridgeServer::IsSubscribed(const QString& topic) const {
    return std::ranges::any_of(Clients(), [&](const BridgeClient* client) { return client->IsSubscribed(topic); });
}

std::vector<BridgeClient*> BridgeServer::Clients() const {
    std::vector<BridgeClient*> clients;
    for (QObject* child : _clients.children())
        if (auto* client = static_cast<BridgeClient*>(child); client->IsConnected())
            clients.push_back(client);
    return clients;
}

void BridgeServer::Accept() {
    while (QWebSocket* socket = _handshakes.nextPendingConnection()) {
        if (!socket->isValid()) {
            socket->deleteLater();
            continue;
        }
        auto* client = new BridgeClient(socket, TakeTransport(*socket), &_clients);
        QObject::connect(socket, &QWebSocket::textMessageReceived, client,
                         [this, client](const QString& text) { Receive(*client, text.toUtf8()); });
    }
    // The handshake may have begun before the link was lost or stalled.
    FaultsChanged();
}

/// QWebSocket hides its TCP socket, which the faults need, and leaves it to the server to delete.
QTcpSocket* BridgeServer::TakeTransport(const QWebSocket& socket) {
    const QList<QTcpSocket*> candidates = _handshakes.findChildren<QTcpSocket*>();
    // Peer address and port tell the connections apart. Sockets of earlier clients are not among
    // the candidates, since BridgeClient has made itself their parent.
    QTcpSocket* transport = *std::ranges::find_if(candidates, [&](const QTcpSocket* candidate) {
        return candidate->peerPort() == socket.peerPort() && candidate->peerAddress() == socket.peerAddress();
    });
    transport->disconnect(&_handshakes);
    return transport;
}

void BridgeServer::Receive(BridgeClient& client, const QByteArray& frame) {
    const Json operation = ParseJson(frame);
    const QString op = TextMember(operation, "op");
    const QString topic = TextMember(operation, "topic");
    if (topic.isEmpty())
        return;
    if (op == "publish")
        Relay(topic, Member(operation, "msg"));
    else if (Perform(client, op, topic, operation))
        _operations.Add({op, topic, frame});
}

bool BridgeServer::Perform(BridgeClient& client, const QString& op, const QString& topic, const Json& operation) {
    const QString type = TextMember(operation, "type");
    const QString id = TextMember(operation, "id");
    // The type is checked last because AgreeOnType may settle it: a subscription refused for its
    // numbers must leave no type behind.
    if (op == "subscribe" && HasWholeNumbers(operation) && AgreeOnType(topic, type)) {
        const Json& queueLength = Member(operation, "queue_length");
        client.Subscribe(topic, id, queueLength.is_number_integer() ? queueLength.get<int>() : 0);
        return true;
    }
    if (op == "unsubscribe") {
        client.Unsubscribe(topic, id);
        return true;
    }
    return op == "unadvertise" || (op == "advertise" && !type.isEmpty() && AgreeOnType(topic, type));
}

/// The first to name a topic's type settles it.
bool BridgeServer::AgreeOnType(const QString& topic, const QString& type) {
    if (!type.isEmpty() && !_types.contains(topic))
        _types.insert(topic, type);
    // Once a topic is settled as type T, naming T or no type is accepted and naming U is refused.
    // An unknown topic without a type is refused too.
    return _types.contains(topic) && (type.isEmpty() || type == _types.value(topic));
}

void BridgeServer::Relay(const QString& topic, const Json& message) {
    if (!FitsType(message, _types.value(topic)))
        return;
    _publications[topic].Add(QByteArray::fromStdString(message.dump()));
    // The subscriber comes after this, so that whatever it publishes in answer is queued behind
    // the message.
    Publish(topic, message);
    _subscriber(topic, message);
}

void BridgeServer::SendDue() {
    // What is sent during a stall is lost, not delivered afterwards.
    if (_device.Has(Fault::Stalled))
        _outgoing.clear();
    while (!_outgoing.empty()) {
        if (_device.Has(Fault::Slow) && !_outgoing.front().due.hasExpired()) {
            // Starting a running timer only sets it anew, so SendDue may be called again while it
            // waits.
            _slowTimer.start(static_cast<int>(_outgoing.front().due.remainingTime()));
            return;
        }
        const Outgoing next = std::move(_outgoing.front());
        _outgoing.pop_front();
        for (BridgeClient* client : Clients())
            if (next.topic.isEmpty() || client->IsSubscribed(next.topic))
                client->Send(next.topic, next.frame);
    }
}

} // namespace Simulator
