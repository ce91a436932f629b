#pragma once

#include "engine/network/Http.h"
#include "engine/tasks/TaskOwner.h"

namespace Engine {

/// HTTP with time-outs on the engine's clock. Every request ends in exactly one response, on the main thread.
class HttpClient {
public:
    static constexpr double StallSeconds = 60;

    explicit HttpClient(std::unique_ptr<HttpTransport> transport) : _transport(std::move(transport)) {}

    static HttpClient& Current();

    /// Stopping the awaiting task aborts the request.
    Task<HttpResponse> Fetch(HttpRequest request);

    /// `onFinished` may be empty; wrap it in Lifetime::Guard when it refers to something that may go first.
    void Send(HttpRequest request, std::function<void(HttpResponse)> onFinished);

private:
    Task<> FetchAndReport(HttpRequest request, std::function<void(HttpResponse)> onFinished);

    std::unique_ptr<HttpTransport> _transport;
    TaskOwner _requests;
};

} // namespace Engine
