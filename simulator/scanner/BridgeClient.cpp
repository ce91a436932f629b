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
    connect(_socket, &QWebSocket::bytesWritten, this, &BridgeClient::SendWaiting);
    connect(_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
}

BridgeClient::~BridgeClient() {
    // A scanner that is switched off sends no farewell.
    _transport->abort();
}

bool BridgeClient::IsConnected() const {
    return _transport->state() == QAbstractSocket::ConnectedState;
}

void BridgeClient::Subscribe(const QString& topic, const QString& id) {
    if (!_subscriptions.contains(topic, id))
        _subscriptions.insert(topic, id);
}

void BridgeClient::Unsubscribe(const QString& topic, const QString& id) {
    if (id.isEmpty())
        _subscriptions.remove(topic);
    else
        _subscriptions.remove(topic, id);
}

void BridgeClient::Send(const QString& topic, const QString& frame) {
    _waiting.insert(topic, frame);
    SendWaiting();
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
    if (!IsConnected() || _transport->bytesToWrite() >= MaxBacklog)
        return;
    for (const QString& frame : std::exchange(_waiting, {}))
        _socket->sendTextMessage(frame);
}

} // namespace Simulator
