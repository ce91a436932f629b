#pragma once

#include <QMap>
#include <QMultiMap>
#include <QObject>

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
    void Subscribe(const QString& topic, const QString& id);
    /// Without an id, every subscription of the topic ends.
    void Unsubscribe(const QString& topic, const QString& id);

    /// While the client is far behind, only the newest frame of each topic waits for it.
    void Send(const QString& topic, const QString& frame);
    /// A deaf connection reads nothing, and so answers no ping.
    void SetDeaf(bool deaf);
    void Abort();

private:
    void SendWaiting();

    QWebSocket* _socket;
    QTcpSocket* _transport;
    QMultiMap<QString, QString> _subscriptions; ///< The ids, by topic.
    QMap<QString, QString> _waiting;            ///< A frame, by topic.
};

} // namespace Simulator
