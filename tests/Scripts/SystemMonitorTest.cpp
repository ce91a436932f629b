/*
 * Drives the system monitor in a scripted application, where the test sends the statuses, sets the
 * link, moves the clock and answers the HTTP calls. It checks which status the monitor holds and
 * announces, when it rebuilds the device's profile, and when it asks for the API version that ends
 * up in Settings::apiVersion. A test calls Start(), reports a status and then replies to or fails
 * the question that this raised. Requests and log lines add up over a whole test, so counts
 * include what came before them.
 */
#include "Scripts/SystemMonitor.h"

#include "Scripts/DeviceApi.h"
#include "Scripts/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/FrameTime.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"
#include "tests/support/TestSettings.h"

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

using Common::Version;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto VersionPath = "/api/get_version";

// The web API is a parameter because a change in it makes the monitor ask for the API version
// again, while the same value twice does not.
QString Status(const QString& model, const QString& webApi = "v2.3") {
    return Testing::StatusBuilder().Model(model).Set("/version/web_api", webApi).Text();
}

class SystemMonitorTest : public testing::Test, public Testing::ScriptedApp, public Engine::Lifetime {
protected:
    SystemMonitorTest() {
        // A lost or unreadable status arrives as an empty one and is recorded as "none", so the
        // list shows losses in their order among the models.
        SystemMonitor::SystemInfoUpdateAction.AddListener(
            this, [this](const auto& status) { announced.append(status ? status->deviceModel : "none"); });
    }

    QStringList announced;
};

TEST_F(SystemMonitorTest, HoldsTheNewestStatusUntilOneIsBadOrTheLinkDrops) {
    Start();
    SetLinked(true);
    // "Pelkane" is missing from the list expected below: a second status follows it before it is
    // announced, and the newest wins.
    Ros().systemInfo.ReceiveMessage({Status("Pelkane")});
    ReportStatus(Status("default"));
    Frames();
    // Text that is no complete JSON object clears the held status at once instead of leaving the
    // last good one in place.
    ReportStatus("{");
    EXPECT_FALSE(SystemMonitor::systemInfo);
    ReportStatus(Status("default"));
    EXPECT_THAT(announced, ElementsAre("default", "none", "default"));
    EXPECT_FALSE(log.Has("Model Update"));

    // Silence alone does not clear the status: it is still there after 3 s without a message, and
    // goes within a second of the link dropping.
    Advance(3);
    EXPECT_TRUE(SystemMonitor::systemInfo);
    SetLinked(false);
    Advance(1);
    EXPECT_FALSE(SystemMonitor::systemInfo);
}

TEST_F(SystemMonitorTest, RebuildsTheProfileForTheFirstStatusAndForEachNewModel) {
    // The stored model equals the first one reported, so the count of 2 below shows that the first
    // status rebuilds the profile even when the model is already known: one for Pelkane, one for
    // Quorvel-Yarl, none for the repeats.
    StoreUserConfig({{"device-model", "Pelkane"}});
    Start();
    for (const char* model : {"Pelkane", "Pelkane", "Quorvel-Yarl", "Quorvel-Yarl"})
        ReportStatus(Status(model));
    EXPECT_EQ(log.Count("Model Update"), 2);
    EXPECT_EQ(Settings::deviceName, "Quorvel Yarl");
    EXPECT_EQ(Testing::StoredUserConfig(*this).at("device-model"), "Quorvel-Yarl");

    // One question for each of the two models. The single reply must reach the second question,
    // and nothing may stay pending after it.
    EXPECT_EQ(Http().Requests(VersionPath).size(), 2U);
    Http().Reply(VersionPath, R"({"code":0,"data":"v3.1"})");
    EXPECT_EQ(Settings::apiVersion, (Version{3, 1}));
    EXPECT_FALSE(Http().IsPending(VersionPath)) << "the question to the device that was left is dropped";
}

TEST_F(SystemMonitorTest, KeepsTheProfilesApiVersionUnlessTheReplyHoldsOne) {
    Start();
    const auto ofProfile = Settings::apiVersion;
    int models = 0;
    // The first three report success but hold no version, the next two hold one without a code of
    // 0, and the last is no JSON. A v9.0 in the settings would show that the code was not checked.
    for (const char* reply : {R"({"code":0,"data":"unknown"})", R"({"code":0,"data":null})", R"({"code":0})",
                              R"({"code":1,"data":"v9.0"})", R"({"data":"v9.0"})", "v9.0"}) {
        // A model not seen before, "1" to "6", makes the monitor ask anew, so there is a question
        // for each reply to answer.
        ReportStatus(Status(QString::number(++models)));
        Http().Reply(VersionPath, reply);
        EXPECT_EQ(Settings::apiVersion, ofProfile) << reply;
    }
}

TEST_F(SystemMonitorTest, AsksForTheApiVersionUntilTheDeviceAnswersWithOne) {
    Start();
    ReportStatus(Status("Quorvel-Yarl"));
    Http().Fail(VersionPath);
    // The next question is due 3 s after the failed one: not there at 2.9 s, there at 3.1 s.
    Advance(2.9);
    EXPECT_FALSE(Http().IsPending(VersionPath));
    Advance(0.2);
    Http().Reply(VersionPath, R"({"code":503,"msg":"starting"})");
    SetLinked(false);
    Advance(10);
    EXPECT_FALSE(Http().IsPending(VersionPath)) << "not while the link is down";
    // The link's return brings the question at once, without waiting out another 3 s.
    SetLinked(true);
    Frames();
    Http().Reply(VersionPath, R"({"code":0,"data":""})");
    Advance(3.1);
    Http().Reply(VersionPath, R"({"code":0,"data":"v1.0"})");
    EXPECT_EQ(Settings::apiVersion, Version{1});
    // The version also picks the path of other calls, here v1 in the URL.
    EXPECT_THAT(DeviceApi::Url(DeviceApi::RecordStop).toStdString(), testing::EndsWith("/api/v1/record/stop"));
    EXPECT_TRUE(log.Has("Api Version : v1.0"));

    Advance(30);
    // Four questions: the failed one, the 503 code, the empty version and v1.0. Once a version is
    // known, 30 s bring no more.
    EXPECT_EQ(Http().Requests(VersionPath).size(), 4U);
    ReportStatus(Status("Pelkane"));
    // The failure would bring another question for Pelkane 3 s later. The change of model must
    // cancel it, leaving questions five and six as the last.
    Http().Fail(VersionPath);
    ReportStatus(Status("Quorvel-Yarl"));
    Http().Reply(VersionPath, R"({"code":0,"data":"v2.3"})");
    Advance(30);
    EXPECT_EQ(Http().Requests(VersionPath).size(), 6U) << "the asking for the model that was left ends";
}

TEST_F(SystemMonitorTest, AsksAStartingDeviceOftenAndOneThatAnswersWithoutAVersionLessOftenAfterAMinute) {
    /// How the device answers from so many seconds after it is first asked, until the next answer's time.
    struct Answer {
        double from;
        std::optional<QByteArray> body; ///< None: the connection fails, or with no failure is held open unanswered.
        // Read only when there is a body, so rows without one may give 0.
        int status = 200;
        // Read only when there is no body, so {0, {}} is a connection that fails.
        Engine::HttpFailure failure = Engine::HttpFailure::Connection;
    };
    const Answer held{0, {}, 0, Engine::HttpFailure::None};
    const QByteArray unavailable = R"({"detail":"Service Unavailable"})";
    const QByteArray version = R"({"code":0,"data":"v2.3"})";
    const QByteArray noVersion = R"({"code":0,"data":""})";
    // A 503, a failed connection, a timeout and a held question keep the 3 s pace even over 70 s.
    // A 404, a page or an envelope without a version starts the minute after which the pace drops
    // to 30 s.
    const struct {
        const char* name;
        std::vector<Answer> answers;
        std::optional<double> versionFrom;
        /// The device answers without a version from the first question after this, and is asked less often a
        /// minute later.
        std::optional<double> slowsAfter;
        // The reasons logged in the row, in order. A reason that repeats is told once, and 503 and
        // refusals in turn give one line for the 503, not one for each change.
        QStringList told;
    } rows[] = {
        {"a version at once", {{0, version}}, 0, {}, {}},
        {"503 for 70 s, then a version", {{0, unavailable, 503}, {70, version}}, 70, {}, {"HTTP status 503"}},
        {"refused for 70 s, then a version", {{0, {}}, {70, version}}, 70, {}, {"Scripted failure"}},
        {"timed out for 70 s, then a version",
         {{0, {}, 0, Engine::HttpFailure::Timeout}, {70, version}},
         70,
         {},
         {"Scripted failure"}},
        {"404 for ever", {{0, R"({"detail":"Not Found"})", 404}}, {}, 0, {"HTTP status 404"}},
        {"no version for ever", {{0, noVersion}}, {}, 0, {"the reply holds no version"}},
        {"held for 70 s, then a version", {held, {70, version}}, 70, {}, {"Request timeout"}},
        {"503 and refused in turn for 70 s, then a version",
         {{0, unavailable, 503}, {5, {}}, {10, unavailable, 503}, {15, {}}, {20, unavailable, 503}, {70, version}},
         70,
         {},
         {"HTTP status 503"}},
        {"503 for 70 s, then 404 for ever",
         {{0, unavailable, 503}, {70, "", 404}},
         {},
         70,
         {"HTTP status 503", "HTTP status 404"}},
        {"refused, 503, a page, a refusal, then no version",
         {{0, {}}, {10, unavailable, 503}, {20, "<html>"}, {30, R"({"code":503,"msg":"starting"})"}, {40, noVersion}},
         {},
         20,
         {"Scripted failure", "the reply is no envelope", "code=503, msg=starting", "the reply holds no version"}},
    };
    Start();
    int models = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype toldBefore = log.Count("No API version from http://");
        std::size_t questions = Http().Requests(VersionPath).size();
        // Both profiles say v2.0, and each row begins with another model.
        ReportStatus(Status(++models % 2 ? "Pelkane" : "Vostrel-Lite"));
        ASSERT_EQ(Settings::apiVersion, Version{2});
        const double start = Engine::FrameTime::Now();
        std::vector<double> asked;
        // Ends when the version is no longer the profile's v2.0, or after 200 s for a device that
        // never gives one.
        for (double now = 0; now < 200 && Settings::apiVersion == Version{2}; now = Engine::FrameTime::Now() - start) {
            if (Http().Requests(VersionPath).size() > questions) {
                ++questions;
                asked.push_back(now);
                // Takes the last answer whose time has come. In the last row a question at 21 s
                // finds 30 as the first later time and steps back to the page from 20. Answers
                // must therefore be in order of time and begin at 0.
                const Answer& answer = *std::prev(
                    std::ranges::find_if(row.answers, [now](const Answer& later) { return later.from > now; }));
                if (answer.body)
                    Http().Reply(VersionPath, *answer.body, answer.status);
                else if (answer.failure != Engine::HttpFailure::None)
                    Http().Fail(VersionPath, answer.failure);
            }
            Frames();
        }

        if (row.versionFrom) {
            EXPECT_EQ(Settings::apiVersion, (Version{2, 3}));
            EXPECT_LE(asked.back() - *row.versionFrom, 3.5) << "the version is asked so soon after it comes";
        }
        // The minute counts from the first question at or after slowsAfter, not from that moment
        // itself: with 70 and a question at 72 s, the slow pace begins at 132 s.
        const auto slowFrom =
            row.slowsAfter ? std::optional(*std::ranges::lower_bound(asked, *row.slowsAfter) + 60) : std::nullopt;
        for (std::size_t k = 1; k < asked.size(); ++k)
            EXPECT_NEAR(asked[k] - asked[k - 1], slowFrom && asked[k - 1] >= *slowFrom ? 30 : 3, 0.1)
                << "after the question at " << asked[k - 1] << " s";
        QStringList told;
        for (const QString& line : log.Lines("No API version from http://").mid(toldBefore))
            told += line.section(": ", 1);
        EXPECT_EQ(told, row.told);
    }
    // The monitor tells of these failures itself, so the general line for a failed call must not
    // appear as well.
    EXPECT_THAT(log.Lines("fail, url=").filter(VersionPath), IsEmpty());
}

TEST_F(SystemMonitorTest, AsksAgainAfterALostLinkAndWhenTheStatusNamesAnotherWebApi) {
    enum class Event { None, Relink, CallNotFound };
    using enum Event;
    // The rows run in turn on one device, each starting from the version and web API that the one
    // before it left.
    const struct {
        const char* name;
        Event event;
        const char* webApi; ///< In the statuses after it.
        const char* answer; ///< The device's, when it is asked.
    } rows[] = {
        {"the same status", None, "v2.2", nullptr},
        {"a re-link, after which the device gives v2.3", Relink, "v2.2", "v2.3"},
        {"a status with another web API", None, "v2.4", "v2.4"},
        {"the same again", None, "v2.4", nullptr},
        {"a status without one", None, "", nullptr},
        {"a re-link to the same device", Relink, "v2.4", "v2.4"},
        {"a call that the known version's path did not find", CallNotFound, "v2.4", "v2.5"},
    };
    Start();
    ReportStatus(Status("Quorvel-Yarl", "v2.2"));
    Http().Reply(VersionPath, R"({"code":0,"data":"v2.2"})");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Version before = Settings::apiVersion.value();
        if (row.event == Relink) {
            SetLinked(false);
            Advance(2);
        } else if (row.event == CallNotFound) {
            // After this the next status raises a question although its web API is unchanged.
            SystemMonitor::DoubtApiVersion();
        }
        ReportStatus(Status("Quorvel-Yarl", row.webApi));
        // The second status must not raise a second question: a single reply leaves nothing
        // pending.
        ReportStatus(Status("Quorvel-Yarl", row.webApi));
        EXPECT_EQ(Settings::apiVersion, before) << "until the device answers";
        ASSERT_EQ(Http().IsPending(VersionPath), row.answer != nullptr);
        if (row.answer) {
            Http().Reply(VersionPath, R"({"code":0,"data":")" + QByteArray(row.answer) + R"("})");
            EXPECT_EQ(Settings::apiVersion, Version::TryParse(row.answer));
        }
        EXPECT_FALSE(Http().IsPending(VersionPath));
    }
    EXPECT_EQ(log.Count("Model Update"), 1) << "the profile is built for the model alone";
}

TEST_F(SystemMonitorTest, AnOldProfileTakesItsApiVersionFromTheStatus) {
    Start();
    // Gives every model a profile of version 1. For such a profile the status decides: v1.4 keeps
    // 1 and v3.3 gives 2, and the device is not asked.
    Settings::DeviceModelChangedEvent.AddListener(this, [](const QString&) { Settings::apiVersion = Version{1}; });
    ReportStatus(Status("Pelkane", "v1.4"));
    EXPECT_EQ(Settings::apiVersion, Version{1});
    ReportStatus(Status("Quorvel-Yarl", "v3.3"));
    EXPECT_EQ(Settings::apiVersion, Version{2});
    // The model stays the same, so the 1 has to come back without a new profile being built.
    ReportStatus(Status("Quorvel-Yarl", "v1.2"));
    EXPECT_EQ(Settings::apiVersion, Version{1}) << "the profile's again";
    EXPECT_FALSE(Http().IsPending(VersionPath));
}

TEST_F(SystemMonitorTest, ShowsItsFiguresAndCopiesTheLogOnRequest) {
    SystemMonitor& monitor = *app.link.systemMonitor;
    monitor.saveLog = true;
    Start();
    ReportStatus(Status("default"));
    Advance(1);
    // One status in one second gives rosSystemInfoFPS=1. No latency has been measured yet, so the
    // largest is still 0 and the smallest still 10000.
    EXPECT_THAT(monitor.TextDebugInfo.Text().toStdString(),
                testing::ContainsRegex("^fps: \\{systemFPS=60; rosSystemInfoFPS=1; rosRtkNmeaFPS=0; rosCloudFPS=0; "
                                       "rosOdomFPS=0; rosImageFPS=0; \\}\nserverId : 127.0.0.1, appVersion: [0-9.]+\n"
                                       "LatencyInfo: cur=0.000ms, aver=0.000ms, max=0.000ms, min=10000.000ms\n"
                                       "RosSystemInfoCallback: cur="));
    EXPECT_EQ(phone.displayPolicy, (Engine::DisplayPolicy{60, true, true, true}));

    Engine::LogStream::Warning("Low battery");
    // The entry must end the file: the message, one line that is not empty, the kind and a rule.
    EXPECT_THAT(Engine::ReadFile(Settings::logPath).value().toStdString(),
                testing::ContainsRegex("\nLow battery\n[^\n]+\nWarning\n------\n$"));
}

} // namespace
} // namespace Quorvel
