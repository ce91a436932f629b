/*
 * Checks how the ROS connection is opened, watched, rebuilt and closed, with a scripted link in
 * place of sockets. The tests decide whether the link accepts connections or answers pings, move
 * the app's time on, and count the addresses tried, the frames sent and the log lines.
 */
#include "Scripts/ROS/RosManager.h"

#include "Scripts/ROS/LatencyInfo.h"
#include "Scripts/Settings.h"
#include "tests/support/ScriptedApp.h"

#include <gmock/gmock.h>

namespace Quorvel::ROS {
namespace {

constexpr auto Rebuilding = "Try to connect to rosbridge!";

class RosManagerTest : public testing::Test, public Testing::ScriptedApp {};

TEST_F(RosManagerTest, GivesUpAHangingConnectAndRetriesInCycles) {
    Start();
    Advance(15.9);
    EXPECT_EQ(log.Count(Rebuilding), 10);
    // One address is opened per attempt, so no attempt is left out or doubled, and nothing is sent
    // before a link exists.
    EXPECT_EQ(Link().urls.size(), 10);
    EXPECT_TRUE(Link().sent.empty());
}

TEST_F(RosManagerTest, ConnectsToNothingWithoutAnAddress) {
    StoreUserConfig({{"server-ip-manual", "10.0.0.2"}});
    Start();
    Advance(5);
    EXPECT_TRUE(Link().urls.isEmpty());
    EXPECT_FALSE(log.Has(Rebuilding) || log.Has("topic='"));
}

TEST_F(RosManagerTest, PongsAloneKeepAQuietLinkUp) {
    Start();
    SetLinked(true);
    // No message arrives in this minute, and the single address shows that the first connection
    // was kept.
    Advance(60);
    EXPECT_EQ(Link().urls.size(), 1);

    Link().answersPings = false;
    Advance(9.9);
    EXPECT_TRUE(Ros().isConnected());
    // New connections are refused from here, so that a quick relink cannot hide the loss. It must
    // fall between 9.9 s and 12 s after the pings go unanswered.
    Link().accepting = false;
    Advance(2.1);
    EXPECT_FALSE(Ros().isConnected());
}

TEST_F(RosManagerTest, AsksForUsbDiscoveryOncePerLossAndOnlyInUsbMode) {
    phone.platform = Engine::PlatformKind::Android;
    phone.plugin.usbAddress.clear();
    Start();
    // The log is kept across both rounds, so the counts are totals. Ten seconds after the loss
    // there must still be only one request.
    for (const auto& [method, requests] : {std::pair{"wifi", 0}, {"usb", 1}}) {
        SetLinked(true);
        Settings::DeviceConnectionMethodChange(method);
        SetLinked(false);
        Advance(10);
        EXPECT_EQ(log.Count("Connect Usb Again"), requests) << method;
    }
}

TEST_F(RosManagerTest, RebuildsWhenToldTo) {
    Start();
    SetLinked(true);
    Ros().OnConnectionMethodChange("wifi");
    // The link and the cloud topic must be down as soon as the call returns, before any time
    // passes.
    EXPECT_FALSE(Ros().isConnected() || Ros().cloud.isAvaiable);
    Advance(0.5);
    EXPECT_TRUE(IsLinked());
    EXPECT_EQ(Link().urls.size(), 2);
}

TEST_F(RosManagerTest, QuitsWithoutUnsubscribing) {
    Start();
    SetLinked(true);
    const std::size_t sent = Link().sent.size();
    scene.Quit();
    // Closing after the quit must neither send anything nor be logged as a loss.
    Link().Close();
    EXPECT_EQ(Link().sent.size(), sent);
    EXPECT_FALSE(log.Has("RosBridge OnClosed!"));
}

TEST_F(RosManagerTest, TheLatencyProbeCountsOnAcrossLinksAndRecordsHalfTheRoundTrip) {
    Common::Debug::TimeCost::TimePoint now;
    auto& timeCost = scene.FindComponent<LatencyInfo>()->timeCost;
    // Replaces the clock with one that the test moves, so the measured time is exact.
    timeCost = Common::Debug::TimeCost("LatencyInfo", [&now] { return now; });
    Start();
    SetLinked(true);
    now += std::chrono::seconds(5);
    Advance(5);
    // The reply comes 30 ms after the probe, and half of that is the 15 ms expected below.
    now += std::chrono::milliseconds(30);
    Ros().latancyInfoSub.ReceiveMessage({});
    Frames();
    EXPECT_EQ(timeCost.timeCostCur(), "15.000ms");

    SetLinked(false);
    // No probe may be counted while the link is down, so the next one carries number 1.
    Advance(10);
    SetLinked(true);
    Advance(5);
    const auto probe = [](int seq) {
        return Engine::Json{{"seq", seq}, {"stamp", {{"secs", 0}, {"nsecs", 0}}}, {"frame_id", ""}};
    };
    EXPECT_EQ(Link().Published("/latency_info"), (std::vector<Engine::Json>{probe(0), probe(1)}));
}

} // namespace
} // namespace Quorvel::ROS
