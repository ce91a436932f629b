/*
 * Answers `FastGet` and `FastPost` by starting a `Fetch` task for each call, which logs the
 * request, checks the network and reports the outcome to the process receivers. Calls return at
 * once, and several requests may be under way together.
 */
#include "simulator/phone/DroxRequest.h"

#include "engine/network/HttpClient.h"

namespace Simulator {
namespace {

constexpr double TimeoutSeconds = 10;

} // namespace

DroxRequest::DroxRequest(SimulatedPlugin& plugin) : CellularObject(plugin, "DroxRequest") {
    Define(Kind::Method, "FastGet", [this](const QString& url) { StartTask(Fetch({.url = url})); });
    Define(Kind::Method, "FastPost", [this](const QString& url, const QString& body) {
        StartTask(Fetch({.method = "POST", .url = url, .body = body.toUtf8()}));
    });
}

// The request is taken by value, since the task outlives the call that started it.
Engine::Task<> DroxRequest::Fetch(Engine::HttpRequest request) {
    SendLog(request.method + ' ' + request.url);
    if (!ReachesInternet()) {
        SendProcess(1, {}, "The cellular network is unavailable");
        co_return;
    }
    request.timeoutSeconds = TimeoutSeconds;
    const auto response = co_await Engine::HttpClient::Current().Fetch(std::move(request));
    SendProcess(response.Succeeded() ? 0 : 1, QString::fromUtf8(response.body), response.error);
}

} // namespace Simulator
