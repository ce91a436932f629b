/*
 * Races the transport's exchange against a timer task, both of which finish a request through the
 * same deferred response. The transport's reports move the deadline that the timer reads. Send
 * runs the same coroutine inside a task that the client owns.
 */
#include "engine/network/HttpClient.h"

#include "engine/core/FrameTime.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Engine {
namespace {

// Reads the deadline again after each wait: if it was 60 and progress at 50 moved it to 110,
// waking at 60 only starts another wait of 50.
Task<> TimeOutAt(const double* deadline, std::function<void(HttpResponse)> finish) {
    while (FrameTime::Now() < *deadline)
        co_await Seconds(*deadline - FrameTime::Now());
    finish({.failure = HttpFailure::Timeout, .error = "Request timeout"});
}

} // namespace

Task<HttpResponse> HttpClient::Fetch(HttpRequest request) {
    const bool hasTimeout = request.timeoutSeconds > 0;
    double deadline = FrameTime::Now() + (hasTimeout ? request.timeoutSeconds : StallSeconds);
    // Only ever later, so that a report of progress does not cut the wait for the answer short.
    const auto extend = [&deadline, hasTimeout](double seconds) {
        if (!hasTimeout)
            deadline = std::max(deadline, FrameTime::Now() + seconds);
    };

    const Deferred<HttpResponse> response;
    const auto exchange =
        _transport->Start(request, {.onActivity = [extend] { extend(StallSeconds); },
                                    .onFinished = response.Resolver(),
                                    .onSent = [extend, seconds = request.answerSeconds] { extend(seconds); }});
    // Declared last, so that it goes first, while the `deadline` its task points at still exists.
    TaskOwner timer;
    timer.StartTask(TimeOutAt(&deadline, response.Resolver()));
    co_return co_await response;
}

void HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onFinished) {
    _requests.StartTask(FetchAndReport(std::move(request), std::move(onFinished)));
}

Task<> HttpClient::FetchAndReport(HttpRequest request, std::function<void(HttpResponse)> onFinished) {
    HttpResponse response = co_await Fetch(std::move(request));
    if (onFinished)
        onFinished(std::move(response));
}

} // namespace Engine
