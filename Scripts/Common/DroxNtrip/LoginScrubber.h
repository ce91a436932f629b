#pragma once

#include <QByteArray>

#include <array>
#include <vector>

namespace Quorvel::Common::DroxNtrip {

/// Takes the login out of a caster's reply on its way to the log. The reply comes in pieces, cut anywhere, and is
/// scrubbed as if it came whole: each secret is marked out, and so is every run of its characters long enough to give
/// much of it away, wherever it stands.
class LoginScrubber {
public:
    /// The longest run of a secret's characters that is let through is one shorter than this, or than the secret.
    static constexpr qsizetype ShortestRunMarked = 8;

    explicit LoginScrubber(std::vector<QByteArray> secrets);

    /// What of the reply may be logged now: all but an end that may grow into a run of a secret, which waits for the
    /// next piece.
    QByteArray Pass(QByteArrayView piece);

    /// Nothing more is coming for now: gives what waited, scrubbed as it stands. A run of a secret that it ends with is
    /// still marked where a later piece goes on with it.
    QByteArray Flush();

private:
    struct Run {
        qsizetype size = 0;
        bool isMarked = false;
        bool mayGrow = false; ///< It reaches the end of what has come, and more of a secret could follow.
    };

    struct Secret {
        QByteArray text;
        std::array<std::vector<qsizetype>, 256> places; ///< Where each byte stands in it.
    };

    QByteArray Scrub(QByteArray text, bool isFinal);
    Run LongestRun(QByteArrayView text) const;

    std::vector<Secret> _secrets;
    QByteArray _held;
    /// How much of what is held has been let go already, by a flush.
    qsizetype _heldPassed = 0;
};

} // namespace Quorvel::Common::DroxNtrip
