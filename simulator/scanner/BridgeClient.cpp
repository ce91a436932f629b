#include "simulator/scanner/BridgeClient.h"

#include <QTcpSocket>
#include <QWebSocket>

namespace Simulator {
namespace {

constexpr qint64 MaxBacklog = 16 << 20;

} // namespace

BridgeClient::BridgeClient(QWebSocket* socket, QTcpSocket* transport, QObject* parent)
    : QObject(parent), _socket(socket), _transport(transport) {
    _socket->setParent(this);
    _transport->setParent(this);
    // rosbridge sends a message as one frame, however long.
    _socket->setOutgoingFrameSize(QWebSocket::maxOutgoingFrameSize());
    connect(_socket, &QWebSocket::bytesWritten, this, [this] { SendWaiting(); });
    connect(_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
}

BridgeClient::~BridgeClient() {
    // A scanner that is switched off sends no farewell.
    _transport->abort();
}

bool BridgeClient::IsConnected() const {
    return _transport->state() == QAbstractSocket::ConnectedState;
}

void BridgeClient::Subscribe(const QString& topic, const QString& id, int queueLength) {
    RemoveSubscription(topic, id);
    _subscriptions.insert(topic, {id, std::max(queueLength, 0)});
}

void BridgeClient::Unsubscribe(const QString& topic, const QString& id) {
    if (id.isEmpty())
        _subscriptions.remove(topic);
    else
        RemoveSubscription(topic, id);
}

void BridgeClient::RemoveSubscription(const QString& topic, const QString& id) {
    for (auto entry = _subscriptions.find(topic); entry != _subscriptions.end() && entry.key() == topic;)
        entry = entry->id == id ? _subscriptions.erase(entry) : std::next(entry);
}

/// A topic subscribed twice is delivered once, with the longest queue of the two.
int BridgeClient::QueueLength(const QString& topic) const {
    int length = 0;
    for (auto entry = _subscriptions.constFind(topic); entry != _subscriptions.cend() && entry.key() == topic; ++entry)
        length = std::max(length, entry->queueLength);
    return length;
}

void BridgeClient::Send(const QString& topic, const QString& frame) {
    Waiting& waiting = _waiting[topic];
    waiting.frames.push_back(frame);
    waiting.size += frame.size();
    const int length = QueueLength(topic);
    // The real bridge lets a topic without a queue wait without bound; here it has the transport's.
    while (length > 0 ? std::ssize(waiting.frames) > length : waiting.size > MaxBacklog) {
        waiting.size -= waiting.frames.front().size();
        waiting.frames.pop_front();
    }
    if (length == 0) {
        SendWaiting(waiting);
    } else if (!std::exchange(_isBurstOpen, true)) {
        // What is published before the event loop comes round again is one burst.
        QMetaObject::invokeMethod(
            this,
            [this] {
                _isBurstOpen = false;
                SendWaiting();
            },
            Qt::QueuedConnection);
    }
}

void BridgeClient::SetDeaf(bool deaf) {
    // QWebSocket answers pings by itself, so it must not learn that anything has arrived.
    const bool wasDeaf = _transport->blockSignals(deaf);
    if (deaf || !wasDeaf)
        return;
    if (IsConnected())
        Q_EMIT _transport->readyRead();
    else
        deleteLater();
}

void BridgeClient::Abort() {
    _transport->abort();
    deleteLater();
}

void BridgeClient::SendWaiting() {
    if (!_isBurstOpen)
        for (Waiting& waiting : _waiting)
            SendWaiting(waiting);
}

void BridgeClient::SendWaiting(Waiting& waiting) {
    while (!waiting.frames.empty() && IsConnected() && _transport->bytesToWrite() < MaxBacklog) {
        _socket->sendTextMessage(waiting.frames.front());
        waiting.size -= waiting.frames.front().size();
        waiting.frames.pop_front();
    }
}

} // namespace Simulator
