/*
 * Runs the whole app against a simulated scanner over real sockets and follows the link from its
 * first subscription through loss, relinking and a change of model. Each fixture test begins with
 * a linked app that already has a status, because SetUp waits for one. The tests then disturb the
 * link and wait on a state or a log line, since sockets answer in their own time. Entries are
 * cleared where an older line could satisfy the wait. The last test builds its own app for each
 * JSON spelling.
 */
#include "Scripts/ROS/LatencyInfo.h"
#include "Scripts/Settings.h"
#include "tests/support/LiveApp.h"

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

using Simulator::Fault;
using Simulator::Spelling;
using Testing::LiveApp;

/// The app and a simulated scanner, linked over real sockets.
class DeviceLinkTest : public testing::Test, public LiveApp {
protected:
    DeviceLinkTest() : LiveApp({.addresses = {"127.0.0.1", "127.0.0.2"}}) {}

    void SetUp() override {
        Start();
        ASSERT_TRUE(WaitForStatus());
    }

    // Both parts must hold. With the old status gone too, a status seen afterwards can only have
    // come over the new link.
    bool WaitForLoss() {
        return WaitUntil([this] { return !Ros().isConnected() && !SystemMonitor::systemInfo; });
    }
};

TEST_F(DeviceLinkTest, OpensEveryTopicInOrderAndMeasuresTheLatency) {
    // Taking the first nine from the span below needs at least nine operations, so a shortfall has
    // to stop the test here.
    ASSERT_TRUE(WaitUntil([this] { return scanner.Operations().size() >= 9; }));
    const auto operations = scanner.Operations();
    QStringList opened;
    for (const auto& operation : std::span(operations).first(9))
        opened.append(operation.op + ' ' + Engine::ParseJson(operation.frame)->at("type").get<QString>() + ' ' +
                      operation.topic);
    EXPECT_THAT(opened, testing::ElementsAre(
                            "subscribe sensor_msgs/Image /camera/left", "subscribe sensor_msgs/Image /camera/right",
                            "subscribe sensor_msgs/PointCloud2 /cloud_registered",
                            "subscribe nav_msgs/Odometry /odometry", "subscribe std_msgs/String /system_info",
                            "subscribe std_msgs/String /rtk/nmea", "advertise std_msgs/String /rtk/RTCM",
                            "subscribe std_msgs/Header /latency_info", "advertise std_msgs/Header /latency_info"));
    // Compared as raw text at the end of the frame, so the order and spelling of the options count
    // as well as their values.
    EXPECT_TRUE(operations.front().frame.endsWith(
        R"("throttle_rate":0,"queue_length":1,"fragment_size":2147483647,"compression":"none"})"));

    const auto& latency = scene.FindComponent<LatencyInfo>()->timeCost;
    Advance(4);
    EXPECT_TRUE(WaitUntil([&] { return latency.GetTimeCost() > 0; }));
}

TEST_F(DeviceLinkTest, RelinksAfterADropAndAfterASilence) {
    for (const Fault fault : {Fault::LinkLost, Fault::Stalled}) {
        // Without this the second round would find the first round's OnClosed line and pass
        // without any loss.
        log.entries.clear();
        scanner.SetFault(fault);
        ASSERT_TRUE(WaitUntil([this] {
            // Each try also moves the app on by half a second, so a timeout on silence can run out
            // during the wait.
            Advance(0.5);
            return log.Has("RosBridge OnClosed!");
        }));
        ASSERT_TRUE(WaitForLoss());
        scanner.SetFault(fault, false);
        ASSERT_TRUE(WaitForStatus());
    }
}

TEST_F(DeviceLinkTest, MovesToTheCandidateThatAnswers) {
    // The simulated scanner was given the second of these addresses but not the first, so the link
    // has to pass over one candidate.
    Settings::serverIpList = {"127.0.0.3", "127.0.0.2"};
    log.entries.clear();
    ASSERT_TRUE(WaitUntil([this] { return log.Has("RosBridge OnConnected!"); }));
    EXPECT_EQ(Settings::serverIP, "127.0.0.2");
    // A single client shows that the old connection was given up and not kept beside the new one.
    EXPECT_TRUE(WaitUntil([this] { return IsLinked() && scanner.ClientCount() == 1; }));
}

TEST_F(DeviceLinkTest, FollowsAChangeOfModelOnTheSameConnection) {
    // Stored before the model changes, so the new topic is in place when the app reacts.
    Settings::userConfig->SetParam("cloud-topic", "/other_cloud");
    scanner.SetModel("Quorvel-Ottin");
    ASSERT_TRUE(WaitUntil([this] { return scanner.IsSubscribed("/other_cloud"); }));
    EXPECT_TRUE(Settings::IsQ730);
    EXPECT_TRUE(Ros().cloud.isAvaiable);
    EXPECT_TRUE(WaitForStatus());
    EXPECT_FALSE(log.Has("RosBridge OnClosed!"));
}

TEST(DeviceLink, TakesAScanInEitherSpellingAmidBadFramesAndQuitsInTheMiddleOfIt) {
    for (const Spelling spelling : {Spelling::Spaced, Spelling::Escaped}) {
        LiveApp live({.spelling = spelling, .pointRate = 300'000, .initTime = {}});
        live.Start();
        ASSERT_TRUE(live.WaitForStatus());

        // Subscribers of the test's own, which no screen drains.
        ROS::RosSubscriber<Engine::Ros::PointCloud2> cloud(live.Ros().rosBridge, Settings::cloudTopic, 1);
        // Declared after live, so the subscribers are destroyed before the bridge they were given.
        // Each round then ends with the scan still running.
        ROS::RosSubscriber<Engine::Ros::Odometry> odom(live.Ros().rosBridge, Settings::odomTopic, 1);
        ROS::RosSubscriber<Engine::Ros::Image> camera(live.Ros().rosBridge, "/camera/left", 1);
        ASSERT_TRUE(cloud.Subscribe() && odom.Subscribe() && camera.Subscribe());
        live.log.entries.clear();
        live.scanner.SetFault(Fault::Garbled);
        ASSERT_TRUE(live.scanner.StartScan("Hall"));

        // The message is kept outside the condition because TakeNewest hands it over, and a second
        // call might find nothing. After a timeout value() throws on the empty optional, so no
        // check runs on a missing message.
        const auto await = [&live](auto& subscriber) {
            decltype(subscriber.TakeNewest()) message;
            EXPECT_TRUE(live.WaitUntil([&] { return (message = subscriber.TakeNewest()).has_value(); }));
            return message.value();
        };
        const auto points = await(cloud);
        EXPECT_GT(points.data.size(), 0);
        // The data must hold whole points, with no part of one at the end.
        EXPECT_EQ(points.data.size() % points.point_step, 0);
        await(odom);
        EXPECT_EQ(await(camera).data.size(), 128 * 96 * 3);
        EXPECT_FALSE(live.log.Has("RosBridge OnClosed!"));
    }
}

} // namespace
} // namespace Quorvel
