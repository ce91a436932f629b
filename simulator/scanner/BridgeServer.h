/*
 * Serves the bridge's websocket clients and keeps a record of what they did. Publish, Send and
 * SendToAll feed one queue of outgoing frames, while Operations and Publications read back the
 * accepted operations and the relayed messages, as far as History keeps them.
 */
#pragma once

#include "simulator/net/History.h"
#include "simulator/net/Listener.h"
#include "simulator/net/Wire.h"
#include "simulator/scanner/Device.h"

#include <QTimer>
#include <QWebSocketServer>

namespace Simulator {

class BridgeClient;

/// The scanner's rosbridge. As the real one, it acknowledges nothing and drops a bad operation in silence.
class BridgeServer {
public:
    /// Hears what clients publish.
    using Subscriber = std::function<void(const QString& topic, const Json& message)>;

    BridgeServer(const Device& device, Subscriber subscriber);

    quint16 Port() const { return _listener.Port(); }
    void FaultsChanged();

    void Publish(const QString& topic, const Json& message);
    /// Publishes a frame that `PublishFrame` has made.
    void Send(const QString& topic, const QString& frame);
    // Receive refuses an empty topic, so no subscription gives these frames a queue length and
    // they skip the gathering of bursts.
    void SendToAll(const QString& frame) { Send({}, frame); }

    int ClientCount() const { return static_cast<int>(Clients().size()); }
    bool IsSubscribed(const QString& topic) const;
    std::vector<BridgeOperation> Operations() const { return _operations.All(); }
    std::vector<QByteArray> Publications(const QString& topic) const { return _publications.value(topic).All(); }

private:
    struct Outgoing {
        QString topic; ///< Empty for every client.
        QString frame;
        QDeadlineTimer due;
    };

    std::vector<BridgeClient*> Clients() const;
    void Accept();
    QTcpSocket* TakeTransport(const QWebSocket& socket);
    void Receive(BridgeClient& client, const QByteArray& frame);
    bool Perform(BridgeClient& client, const QString& op, const QString& topic, const Json& operation);
    bool AgreeOnType(const QString& topic, const QString& type);
    void Relay(const QString& topic, const Json& message);
    void SendDue();

    const Device& _device;
    Subscriber _subscriber;
    // Type by topic. Entries are added but not replaced, so a topic keeps its first type.
    QMap<QString, QString> _types;
    History<BridgeOperation> _operations;
    QMap<QString, History<QByteArray>> _publications;
    // Holds frames between calls only while the Slow fault is on; otherwise SendDue empties it at
    // once.
    std::deque<Outgoing> _outgoing;
    QTimer _slowTimer;
    QWebSocketServer _handshakes{"rosbridge", QWebSocketServer::NonSecureMode};
    QObject _clients;
    // Last, as its callback uses _handshakes: it is built after that server and destroyed before
    // it.
    Listener _listener;
};

} // namespace Simulator
