#pragma once

#include <QMap>
#include <QMultiMap>
#include <QObject>

#include <deque>

class QTcpSocket;
class QWebSocket;

namespace Simulator {

/// One connection to the ROS bridge. It deletes itself when the connection ends.
class BridgeClient : public QObject {
public:
    /// Takes over both the websocket and the TCP socket under it.
    BridgeClient(QWebSocket* socket, QTcpSocket* transport, QObject* parent);
    ~BridgeClient() override;

    bool IsConnected() const;
    bool IsSubscribed(const QString& topic) const { return _subscriptions.contains(topic); }
    /// `queueLength` 0 asks for every message at once.
    void Subscribe(const QString& topic, const QString& id, int queueLength);
    /// Without an id, every subscription of the topic ends.
    void Unsubscribe(const QString& topic, const QString& id);

    /// As the real bridge, it keeps of a burst, and of what waits while the client is far behind, only the newest
    /// queue length of messages of a topic.
    void Send(const QString& topic, const QString& frame);
    /// A deaf connection reads nothing, and so answers no ping.
    void SetDeaf(bool deaf);
    void Abort();

private:
    struct Subscription {
        QString id;
        int queueLength;
    };

    struct Waiting {
        std::deque<QString> frames; ///< Oldest first.
        qsizetype size = 0;         ///< In characters.
    };

    void RemoveSubscription(const QString& topic, const QString& id);
    int QueueLength(const QString& topic) const;
    void SendWaiting();
    void SendWaiting(Waiting& waiting);

    QWebSocket* _socket;
    QTcpSocket* _transport;
    QMultiMap<QString, Subscription> _subscriptions;
    QMap<QString, Waiting> _waiting; ///< By topic.
    bool _isBurstOpen = false;
};

} // namespace Simulator
