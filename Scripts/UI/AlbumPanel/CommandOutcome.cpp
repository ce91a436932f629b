/*
 * Sorts the answer to a command into done, refused or unknown, and picks the words for a refusal.
 */
#include "Scripts/UI/AlbumPanel/CommandOutcome.h"

#include "Scripts/Common/Envelope.h"
#include "engine/core/Format.h"

namespace Quorvel::UI {

CommandOutcome CommandOutcome::Of(bool success, const Engine::Json& reply) {
    // A failed request and a reply that is no envelope both end in the default kind, Unknown.
    const auto envelope = success ? Common::Envelope::From(reply) : std::nullopt;
    if (!envelope)
        return {};
    if (envelope->Succeeded())
        return {.kind = Kind::Done};
    // A reason made up only of spaces or line breaks becomes empty here, so RefusalText falls back
    // to `withoutReason`.
    return {.kind = Kind::Refused, .reason = envelope->msg.simplified()};
}

QString CommandOutcome::RefusalText(const QString& withReason, const QString& withoutReason) const {
    return reason.isEmpty() ? withoutReason : Engine::Format(withReason, reason);
}

} // namespace Quorvel::UI
