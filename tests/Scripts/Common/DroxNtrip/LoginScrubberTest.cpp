#include "Scripts/Common/DroxNtrip/LoginScrubber.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Quorvel::Common::DroxNtrip {
namespace {

TEST(LoginScrubber, LetsNoPieceOfASecretThroughHoweverTheReplyIsCut) {
    const QByteArray login = "dXNlcjpwYXNz";
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"Authorization: Basic " + login + "\r\nUser: user:pass\r\n", "Authorization: Basic ***\r\nUser: user:***\r\n"},
        {"quoted twice: " + login + login + '.', "quoted twice: ******."},
        {"cut short: dXNlcjpw", "cut short: "},
        {"nothing secret", "nothing secret"},
    };
    for (const auto& [reply, logged] : cases) {
        for (qsizetype first = 0; first <= reply.size(); ++first) {
            for (qsizetype second = first; second <= reply.size(); ++second) {
                LoginScrubber scrubber({login, "pass", ""});
                const QByteArray passed = scrubber.Pass(reply.first(first)) +
                                          scrubber.Pass(reply.sliced(first, second - first)) +
                                          scrubber.Pass(reply.sliced(second));
                ASSERT_EQ(passed, logged) << "cut at " << first << " and " << second;
            }
        }
    }
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
