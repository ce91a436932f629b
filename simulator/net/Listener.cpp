/*
 * Holds one TCP port on several loopback addresses and hands accepted sockets to a handler. The
 * constructor binds a reservation socket for each address, then opens a server on the same address
 * and port. `Apply` later closes, pauses or reopens the servers to match the faults it is given,
 * and can come back to the same port because the reservations stay bound throughout.
 */
#include "simulator/net/Listener.h"

#include <QNetworkProxy>

#include <stdexcept>

namespace Simulator {

quint16 Bind(QAbstractSocket& socket, const QString& address, quint16 port, const QString& purpose) {
    const QHostAddress host(address);
    // A host name such as "localhost" is refused as well, since `QHostAddress` parses numeric
    // addresses only and looks nothing up.
    if (!host.isLoopback())
        throw std::runtime_error(QString("%1 is not a loopback address.").arg(address).toStdString());

    // Sharing lets a TCP port be taken again straight after a run; a UDP port would be shared in earnest.
    const bool isTcp = socket.socketType() == QAbstractSocket::TcpSocket;
    socket.setProxy(QNetworkProxy::NoProxy);
    if (socket.bind(host, port, isTcp ? QAbstractSocket::ShareAddress : QAbstractSocket::DontShareAddress))
        return socket.localPort();

    const QString reason = socket.error() == QAbstractSocket::AddressInUseError
                               ? "is taken. Is another simulator running?"
                               : "cannot be opened: " + socket.errorString();
    throw std::runtime_error(
        QString("Port %1 on %2, for %3, %4").arg(port).arg(address, purpose, reason).toStdString());
}

Listener::Listener(const QStringList& addresses, quint16 port, const QString& purpose, Handler handler)
    : _port(port), _handler(std::move(handler)) {
    for (const QString& address : addresses) {
        // A list never moves its elements as it grows, so the reference that the lambda below
        // keeps stays valid.
        Endpoint& endpoint = _endpoints.emplace_back();
        // Port 0 lets the system choose for the first address; the choice is stored in `_port`, so
        // the later addresses ask for that same port.
        _port = Bind(endpoint.reservation, address, _port, purpose);
        endpoint.server.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&endpoint.server, &QTcpServer::newConnection, [this, &endpoint] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket* socket = endpoint.server.nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                _handler(socket);
            }
        });
        Listen(endpoint);
    }
}

void Listener::Apply(const FaultSet& faults) {
    for (Endpoint& endpoint : _endpoints) {
        if (faults.contains(Fault::LinkLost)) {
            endpoint.server.close();
            continue;
        }
        // A server closed by an earlier `LinkLost` must listen again before it can be paused or
        // resumed.
        if (!endpoint.server.isListening())
            Listen(endpoint);
        if (faults.contains(Fault::Stalled))
            endpoint.server.pauseAccepting();
        else
            endpoint.server.resumeAccepting();
    }
}

void Listener::Listen(Endpoint& endpoint) const {
    if (!endpoint.server.listen(endpoint.reservation.localAddress(), _port))
        throw std::runtime_error(QString("Port %1: %2").arg(_port).arg(endpoint.server.errorString()).toStdString());
}

} // namespace Simulator
