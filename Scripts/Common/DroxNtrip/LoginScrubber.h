#pragma once

#include <QByteArray>

#include <vector>

namespace Quorvel::Common::DroxNtrip {

/// Takes the login out of a caster's reply on its way to the log. The reply comes in pieces, cut anywhere, and is
/// scrubbed as if it came whole: each secret is marked out, and no piece of one is let through.
class LoginScrubber {
public:
    explicit LoginScrubber(std::vector<QByteArray> secrets);

    /// What of the reply may be logged now: all but an end that may be the start of a secret, which waits for the
    /// next piece. What still waits when the reply ends is never logged.
    QByteArray Pass(QByteArrayView piece);

private:
    std::vector<QByteArray> _secrets;
    QByteArray _held;
};

} // namespace Quorvel::Common::DroxNtrip
