#include "Scripts/Common/DeviceCalls.h"

#include "engine/tasks/Waits.h"

namespace Quorvel::Common {
namespace {

using PendingReply = Engine::Deferred<std::optional<Envelope>>;

Utils::JsonCallback Resolving(const PendingReply& pending) {
    return [resolve = pending.Resolver()](bool, const Engine::Json& reply) { resolve(Envelope::From(reply)); };
}

} // namespace

Engine::Task<std::optional<Envelope>> GetEnvelope(QString url, int timeout, Utils::Resend resend) {
    const PendingReply pending;
    Utils::FastGet(url, {}, Resolving(pending), timeout, resend);
    co_return co_await pending;
}

Engine::Task<std::optional<Envelope>> PostEnvelope(QString url, QString body) {
    const PendingReply pending;
    Utils::FastPost(url, body, Resolving(pending));
    co_return co_await pending;
}

bool IsAway(const Engine::HttpResponse& response) {
    using enum Engine::HttpFailure;
    return response.failure == Connection || response.failure == Timeout || response.status >= 500;
}

} // namespace Quorvel::Common
