#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

namespace Engine {

/// The address that `host` spells, or else the first IPv4 address of that name. Empty when there is none, and at once
/// when `stop` is requested. Blocks.
QString ResolveHost(const QString& host, const std::stop_token& stop);

/// A blocking IPv4 TCP connection for worker threads. One thread may read while another writes. A stop request ends
/// every wait at once.
class TcpStream {
public:
    using Timeout = std::chrono::milliseconds;

    /// Connects to a dotted address. Throws Error when that fails, times out or is stopped.
    TcpStream(const QString& address, int port, Timeout timeout, const std::stop_token& stop);
    ~TcpStream();

    /// What has come, at most `limit` bytes: empty after the time-out or a stop, none once the connection has ended.
    std::optional<QByteArray> Read(qsizetype limit, Timeout timeout);

    /// Throws Error when the connection fails or takes no bytes for `timeout`. A stop leaves the rest unsent.
    void Write(QByteArrayView bytes, Timeout timeout);

private:
    class Socket;

    std::unique_ptr<Socket> _socket;
};

} // namespace Engine
