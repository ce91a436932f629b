#pragma once

#include "engine/core/Json.h"
#include "engine/network/LinkTransport.h"

#include <QStringList>

#include <vector>

namespace Testing {

/// Websockets and pings without sockets: the test plays the peer, on the main thread.
class ScriptedLink final : public Engine::LinkTransport {
public:
    /// Whether a new websocket opens. One that does not is left hanging.
    bool accepting = false;
    bool answersPings = true;

    /// The hosts that answer a TCP ping.
    QStringList reachableHosts;

    /// Everything so far, oldest first.
    QStringList urls;
    QStringList pingedHosts;
    std::vector<Engine::Json> sent;

    /// The `msg` of each publication on `topic` so far.
    std::vector<Engine::Json> Published(const QString& topic) const;

    /// These act on the newest websocket, unless the app has destroyed it.
    void Deliver(std::string_view frame) const;
    void Close() const;

    std::unique_ptr<WebSocket> Connect(const QString& url, Observer observer) override;
    std::unique_ptr<Probe> Ping(const QString& host, int port) override;

private:
    std::weak_ptr<Observer> _newest;
};

} // namespace Testing
