#pragma once

#include "engine/network/LinkTransport.h"

namespace Engine {

/// Real sockets, never through a proxy: the peer is on the local network. Each websocket has a thread of its own.
class SocketTransport final : public LinkTransport {
public:
    /// A larger message closes its websocket.
    static constexpr qsizetype MaxMessageBytes = qsizetype{64} << 20;

    std::unique_ptr<WebSocket> Connect(const QString& url, Observer observer) override;
    std::unique_ptr<Probe> Ping(const QString& host, int port) override;
};

} // namespace Engine
