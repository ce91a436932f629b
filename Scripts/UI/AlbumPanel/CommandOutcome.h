#pragma once

#include "engine/core/Json.h"

namespace Quorvel::UI {

/// What became of a command that the album sent to the scanner, as its answer tells.
struct CommandOutcome {
    enum class Kind {
        Done,
        Refused,
        Unknown, ///< No answer, a late one, or one that is no envelope: the scanner may have done it or not.
    };

    /// How long a toast about one stays: long enough to read the scanner's reason.
    static constexpr float MessageSeconds = 4;

    Kind kind = Kind::Unknown;
    QString reason; ///< The scanner's own words with a refusal, which may be none.

    static CommandOutcome Of(bool success, const Engine::Json& reply);

    bool IsDone() const { return kind == Kind::Done; }

    /// A refusal in the scanner's words where it gave some: `withReason` holds them as {0}, else `withoutReason`.
    QString RefusalText(const QString& withReason, const QString& withoutReason) const;
};

} // namespace Quorvel::UI
