#include "Scripts/Common/DroxNtrip/LoginScrubber.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Quorvel::Common::DroxNtrip {
namespace {

/// Whether `text` holds a run of `secret` long enough to be marked.
bool HoldsRunOf(const QByteArray& text, const QByteArray& secret) {
    const qsizetype size = std::min(LoginScrubber::ShortestRunMarked, secret.size());
    for (qsizetype from = 0; from + size <= secret.size(); ++from) {
        if (text.contains(secret.sliced(from, size)))
            return true;
    }
    return false;
}

TEST(LoginScrubber, LetsNoPieceOfASecretThroughHoweverTheReplyIsCut) {
    // "surveyor:" is nine characters long, so that the login's Base64 ends in the password's.
    const QByteArray login = "c3VydmV5b3I6cGFzc3dvcmQx";
    const QByteArray password = "password1";
    const QByteArray passwordBase64 = "cGFzc3dvcmQx";
    const std::vector secrets{login, password, passwordBase64};
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"Authorization: Basic " + login + "\r\nUser: surveyor:password1\r\n",
         "Authorization: Basic ***\r\nUser: surveyor:***\r\n"},
        {"quoted twice: " + login + login + '.', "quoted twice: ******."},
        {"its Base64 alone: pw=" + passwordBase64 + "==", "its Base64 alone: pw=***=="},
        {"a run within: x" + login.sliced(3, 8) + "y", "a run within: x***y"},
        {"cut short: " + login.first(8), "cut short: ***"},
        {"too short to tell: " + login.first(7) + ", " + password.first(7),
         "too short to tell: " + login.first(7) + ", " + password.first(7)},
        {"nothing secret, but what could begin one: c", "nothing secret, but what could begin one: c"},
    };
    for (const auto& [reply, logged] : cases) {
        for (qsizetype first = 0; first <= reply.size(); ++first) {
            for (qsizetype second = first; second <= reply.size(); ++second) {
                LoginScrubber scrubber({login, password, passwordBase64, ""});
                QByteArray passed = scrubber.Pass(reply.first(first));
                passed += scrubber.Pass(reply.sliced(first, second - first));
                const QByteArray beforeTheEnd = passed += scrubber.Pass(reply.sliced(second));
                passed += scrubber.Flush();
                ASSERT_EQ(passed, logged) << "cut at " << first << " and " << second;
                ASSERT_TRUE(logged.startsWith(beforeTheEnd)) << "what waits is only ever the end";
                for (const QByteArray& secret : secrets)
                    ASSERT_FALSE(HoldsRunOf(passed, secret)) << secret.toStdString();
            }
            // A caster that falls silent there lets what waited go, but not the run that it begins.
            LoginScrubber scrubber({login, password, passwordBase64});
            QByteArray passed = scrubber.Pass(reply.first(first));
            passed += scrubber.Flush();
            passed += scrubber.Pass(reply.sliced(first));
            passed += scrubber.Flush();
            for (const QByteArray& secret : secrets)
                ASSERT_FALSE(HoldsRunOf(passed, secret)) << secret.toStdString() << ", silent at " << first;
            if (reply == logged)
                ASSERT_EQ(passed, logged) << "silent at " << first;
        }
    }
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
