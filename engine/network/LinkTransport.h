#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

/// Carries websockets and pings. The real one is SocketTransport; tests may put a scripted one in its place.
/// Neither operation waits for the network, nor does destroying what it returns.
class LinkTransport {
public:
    static constexpr qsizetype TextSpare = 64;

    /// Called on the connection's own thread, and no more once the connection has been destroyed.
    struct Observer {
        std::function<void()> onOpened;
        std::function<void()> onActivity; ///< Bytes came in, if only a pong or a piece of a frame.
        /// Its buffer has `TextSpare` bytes of capacity past the frame, so that a parser may read ahead in place.
        std::function<void(const QByteArray& utf8)> onText;
        std::function<void()> onClosed; ///< Also when it never opened; perhaps more than once.
    };

    /// Destroying one closes it.
    class WebSocket {
    public:
        virtual ~WebSocket() = default;

        virtual void Send(const QString& text) = 0;
        virtual void Ping() = 0;
    };

    class Probe {
    public:
        virtual ~Probe() = default;

        virtual bool HasAnswered() const = 0;
    };

    virtual ~LinkTransport() = default;

    static LinkTransport& Current();

    virtual std::unique_ptr<WebSocket> Connect(const QString& url, Observer observer) = 0;

    /// Asks whether `host` takes a TCP connection on `port`, which needs no privilege, unlike an ICMP echo.
    virtual std::unique_ptr<Probe> Ping(const QString& host, int port) = 0;
};

} // namespace Engine
