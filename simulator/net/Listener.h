#pragma once

#include "simulator/Fault.h"

#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <list>

namespace Simulator {

/// Binds a TCP or UDP socket and gives its port. Throws `std::runtime_error`, in words for the user, when it cannot.
quint16 Bind(QAbstractSocket& socket, const QString& address, quint16 port, const QString& purpose);

/// Accepts connections on one TCP port of several addresses: refuses them while the link is lost, and leaves them
/// waiting while stalled.
class Listener {
public:
    /// The handler takes the socket over.
    using Handler = std::function<void(QTcpSocket*)>;

    Listener(const QStringList& addresses, quint16 port, const QString& purpose, Handler handler);

    quint16 Port() const { return _port; }
    void Apply(const FaultSet& faults);

private:
    struct Endpoint {
        /// Bound but never listening, so that no other process is given the port while the server is closed.
        QTcpSocket reservation;
        QTcpServer server;
    };

    void Listen(Endpoint& endpoint) const;

    quint16 _port;
    Handler _handler;
    std::list<Endpoint> _endpoints;
};

} // namespace Simulator
