#pragma once

#include "engine/core/Error.h"
#include "engine/tasks/Task.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QUdpSocket;

namespace Engine {

class SocketError : public Error {
public:
    using Error::Error;
};

struct Datagram {
    QString sender; ///< Its dotted address.
    QByteArray data;
};

/// An IPv4 datagram socket on the main loop. Every failure throws SocketError.
class UdpSocket {
public:
    /// Takes `localPort` on all addresses, for itself alone; 0 takes a free one.
    explicit UdpSocket(int localPort);
    ~UdpSocket();

    int LocalPort() const;

    void Send(const QByteArray& data, const QString& address, int port);

    /// The next datagram. There is at most one a frame, so that a flood cannot hold up the main loop. The socket must
    /// outlive the wait.
    Task<Datagram> Receive();

private:
    std::unique_ptr<QUdpSocket> _socket;
};

} // namespace Engine
