#pragma once

#include "Scripts/Plugin/AndroidHost.h"
#include "engine/core/Event.h"

namespace Quorvel::Plugin {

/// HTTP to the internet. On Android the app's own sockets reach only the device, so the plugin makes these requests
/// over the cellular network; elsewhere the app does.
class InternetAccess : public Engine::Lifetime {
public:
    explicit InternetAccess(const AndroidHost& host) : _host(host) {}

    /// How a Test ended, and any request that the plugin made.
    Engine::Event<bool> Answered;

    void SetUp(Engine::AndroidBridge& android);
    void Configure() const;

    /// Fetches a public page, to learn whether the internet can be reached.
    void Test() const;

    void Post(const QString& url, const QString& body) const;

    /// Takes the plugin's answer to a request.
    void Process(const QString& response) const;

private:
    bool HasRequestObject() const;

    const AndroidHost& _host;
    std::shared_ptr<Engine::AndroidObject> droxRequest4G;
};

} // namespace Quorvel::Plugin
