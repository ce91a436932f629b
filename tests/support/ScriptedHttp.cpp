/*
 * Records every request and keeps it open until a test answers, fails or advances it by a part of
 * its URL. `Start` hands the caller an exchange that owns the waiting entry, while this class
 * holds only weak references to it. Dropping the exchange therefore cancels the wait, yet the
 * request stays in the record. All observer callbacks run inside the test's own call.
 */
#include "tests/support/ScriptedHttp.h"

#include "engine/core/Error.h"
#include "engine/core/PartialFile.h"

namespace Testing {

std::vector<Engine::HttpRequest> ScriptedHttp::Requests(const QString& urlPart) const {
    auto matching = requests;
    std::erase_if(matching, [&urlPart](const auto& request) { return !request.url.contains(urlPart); });
    return matching;
}

bool ScriptedHttp::IsPending(const QString& urlPart) const {
    return Find(urlPart) != nullptr;
}

void ScriptedHttp::Reply(const QString& urlPart, const QByteArray& body, int status,
                         const Engine::HttpHeaders& headers) {
    // The shared pointer keeps the entry alive even if the callback below destroys its exchange.
    const auto pending = Expect(urlPart);
    const Engine::HttpRequest& request = pending->request;
    Engine::HttpResponse response{.status = status, .headers = headers};
    // Comes before the file branch, so an error status never writes to the request's file.
    if (status >= 400) {
        response = {.failure = Engine::HttpFailure::Status,
                    .error = QString("HTTP status %1").arg(status),
                    .status = status,
                    .body = body};
    } else if (request.filePath.isEmpty() && request.largestBody > 0 && body.size() > request.largestBody) {
        // As the real transport refuses it, by its length.
        response = {.failure = Engine::HttpFailure::TooLarge, .error = "Scripted reply too large", .status = 200};
        // The size that was refused stays readable: with `largestBody` 10, a body of 11 bytes
        // fails and reports "11". A `largestBody` of 0 sets no limit.
        response.headers["content-length"] = QString::number(body.size());
    } else if (request.filePath.isEmpty()) {
        response.body = body;
    } else {
        Engine::PartialFile file(request.filePath);
        // The order matters: the check needs the file's first bytes, and the commit must happen
        // only once the check has passed. A failure at any step is reported as a content failure.
        if (!file.Append(body) || (request.acceptFile && !request.acceptFile(headers, file.Head())) || !file.Commit())
            response.failure = Engine::HttpFailure::Content;
    }
    // Clearing the callback before it runs marks the request as answered. The callback can then
    // start another request for the same URL without this one being found again.
    std::exchange(pending->observer.onFinished, nullptr)(response);
}

void ScriptedHttp::Fail(const QString& urlPart, Engine::HttpFailure failure) {
    std::exchange(Expect(urlPart)->observer.onFinished, nullptr)({.failure = failure, .error = "Scripted failure"});
}

void ScriptedHttp::Progress(const QString& urlPart, float fraction) {
    const auto pending = Expect(urlPart);
    pending->observer.onActivity();
    // Only a request with a body reports that it was sent, and only at a fraction of 1 or more.
    // Below that, this is plain activity and progress.
    if (fraction >= 1 && !pending->request.body.isEmpty() && pending->observer.onSent)
        pending->observer.onSent();
    if (pending->request.onProgress)
        pending->request.onProgress(fraction);
}

std::unique_ptr<Engine::HttpTransport::Exchange> ScriptedHttp::Start(const Engine::HttpRequest& request,
                                                                     Observer observer) {
    struct Holder : Exchange {
        std::shared_ptr<Pending> pending;
    };
    auto holder = std::make_unique<Holder>();
    holder->pending = std::make_shared<Pending>(Pending{request, std::move(observer)});
    requests.push_back(request);
    // Entries are never removed; `Find` passes over those that are expired or answered.
    _pending.push_back(holder->pending);
    return holder;
}

// Searches in order of starting, so among several matches the oldest one still waiting is taken.
std::shared_ptr<ScriptedHttp::Pending> ScriptedHttp::Find(const QString& urlPart) const {
    for (const auto& entry : _pending) {
        auto pending = entry.lock();
        if (pending && pending->observer.onFinished && pending->request.url.contains(urlPart))
            return pending;
    }
    return nullptr;
}

std::shared_ptr<ScriptedHttp::Pending> ScriptedHttp::Expect(const QString& urlPart) const {
    auto pending = Find(urlPart);
    if (!pending)
        throw Engine::Error("No request for " + urlPart + " is waiting");
    return pending;
}

} // namespace Testing
