/*
 * Checks the simulated scanner's WebSocket bridge and its discovery reply against a client in the
 * same process. Each test starts a Scanner, connects a Bridge that subscribes to the given topics,
 * provokes something and compares what the client received with what the scanner recorded. Flush
 * comes before a check that something did not arrive, and Eventually polls for what needs time.
 * Periods of an hour and Held phases keep the scanner's own timing out of the result.
 */
#include "simulator/world/World.h"
#include "tests/support/SimulatorProbes.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace Simulator::Probes {
namespace {

// Binary payloads travel as base64 text in the member "data", and this gives back the raw bytes.
QByteArray Bytes(const Json& message) {
    return QByteArray::fromBase64(TextMember(message, "data").toLatin1());
}

TEST(SimulatedBridge, EchoesAGoodHeaderOnceAndDropsBadOperationsInSilence) {
    Scanner scanner;
    Bridge bridge(scanner, {"/latency_info"});
    // The topic is already subscribed by the constructor. The second subscription must not double
    // the echo, which is why one frame is expected below.
    bridge.Send(R"({"op":"subscribe","id":"again","topic":"/latency_info","type":"std_msgs/Header"})");
    bridge.Send(R"({"op":"subscribe","topic":"/system_info","throttle_rate":0.0})");
    bridge.Send(R"({"op":"subscribe","topic":"/system_info","type":"std_msgs/Header"})");
    bridge.Send("[1, 2");
    // The first header has a fractional seq and the second a null frame_id, so only the third has
    // the right types and comes back, with seq 3.
    for (const char* header : {R"({"seq":1.0,"stamp":{"secs":0,"nsecs":0},"frame_id":""})",
                               R"({"seq":2,"stamp":{"secs":0,"nsecs":0},"frame_id":null})",
                               R"({"seq":3,"stamp":{"secs":0,"nsecs":0},"frame_id":""})"})
        bridge.Send(QString(R"({"op":"publish","topic":"/latency_info","msg":%1})").arg(header));
    bridge.Flush();

    ASSERT_EQ(bridge.frames.size(), 1);
    EXPECT_EQ(bridge.messages["/latency_info"].at(0).at("seq"), 3);
    EXPECT_EQ(scanner.Publications("/latency_info").size(), 1u);
    EXPECT_EQ(scanner.Operations().size(), 2u);

    // Takes back only the subscription with this id. The one made at construction still holds the
    // topic.
    bridge.Send(R"({"op":"unsubscribe","id":"again","topic":"/latency_info"})");
    bridge.Flush();
    EXPECT_TRUE(scanner.IsSubscribed("/latency_info"));
}

TEST(SimulatedBridge, HasBothSpellings) {
    // The payload holds a quote, colon, comma, slash and backslash inside a string. Spacing must
    // be added only between members and never inside the string, while the escaped spelling turns
    // each slash into \/ both in the topic and in the data.
    for (const auto& [spelling, expected] :
         {std::pair{Spelling::Spaced, R"({"op": "publish", "topic": "/rtk/RTCM", "msg": {"data": "\":,/\\"}})"},
          {Spelling::Escaped, R"({"op":"publish","topic":"\/rtk\/RTCM","msg":{"data":"\":,\/\\"}})"}}) {
        Scanner scanner({.spelling = spelling});
        Bridge bridge(scanner, {"/rtk/RTCM"});
        scanner.Publish("/rtk/RTCM", R"({"data":"\":,/\\"})");
        bridge.Flush();
        EXPECT_EQ(bridge.frames.join("").toStdString(), expected);
    }
}

TEST(SimulatedBridge, StreamsPointsPosesAndPicturesOfTheWalk) {
    // A row of 33 RGB pixels takes 99 bytes, which is no multiple of four, so padded rows would
    // show up in the size and in the picture.
    const QSize size(33, 20);
    // Held keeps the scan in its initialisation until FinishPhase. Cameras already send then, but
    // the cloud does not, and the check after the first picture relies on that.
    Scanner scanner({.pointRate = 120'000, .cameraRate = 10, .cameraSize = size, .initTime = Held});
    Bridge bridge(scanner, {"/cloud_registered", "/odometry", "/camera/left", "/camera/right"});
    ASSERT_TRUE(scanner.StartScan("walk"));
    ASSERT_TRUE(Eventually([&] { return bridge.messages.contains("/camera/right"); }));
    EXPECT_FALSE(bridge.messages.contains("/cloud_registered"));

    const QByteArray pixels = Bytes(bridge.messages["/camera/right"].front());
    ASSERT_EQ(pixels.size(), 33 * 20 * 3);
    EXPECT_EQ(QImage(reinterpret_cast<const uchar*>(pixels.data()), 33, 20, 33 * 3, QImage::Format_RGB888),
              World::Shared().Photograph(0, CameraSide::Right, size));

    scanner.FinishPhase();
    ASSERT_TRUE(Eventually([&] { return scanner.PointsSent() > 30'000; }));
    scanner.StopScan();
    bridge.Flush();
    qint64 points = 0;
    for (const Json& cloud : bridge.messages["/cloud_registered"]) {
        // A cloud carries at most 5000 points of 16 bytes, so a full one has 80,000 bytes. More
        // than 30,000 points therefore need at least seven clouds.
        EXPECT_LE(cloud.at("width"), 5000);
        EXPECT_EQ(Bytes(cloud).size(), 16 * cloud.at("width").get<int>());
        EXPECT_EQ(cloud.at("fields").at(3).at("offset"), 12);
        points += cloud.at("width").get<int>();
    }
    EXPECT_GT(points, 30'000);
    EXPECT_TRUE(bridge.messages["/odometry"].back()["pose"]["pose"]["orientation"]["w"].is_number());
}

TEST(SimulatedBridge, KeepsOnlyTheNewestForAClientThatDoesNotRead) {
    Scanner scanner;
    Bridge bridge(scanner, {"/rtk/RTCM"});
    // Fifty messages of a little over 1 MiB each are far more than the connection takes while
    // nobody reads.
    constexpr int Count = 50;
    for (int i = 1; i <= Count; ++i)
        scanner.Publish("/rtk/RTCM",
                        R"({"data":")" + QByteArray(1 << 20, 'x') + R"(","n":)" + QByteArray::number(i) + '}');

    // The reference is taken before anything has been looked at, and the wait below sees the list
    // fill through it.
    const auto& heard = bridge.messages["/rtk/RTCM"];
    ASSERT_TRUE(Eventually([&] { return !heard.empty() && heard.back().at("n") == Count; }));
    // The last message has arrived by now, so a shorter list means that older ones were dropped
    // and not merely late.
    EXPECT_LT(std::ssize(heard), Count);
}

TEST(SimulatedBridge, KeepsOfABurstOnlyTheNewestOfItsQueue) {
    // With a period of an hour the scanner adds no sentence of its own to the topic.
    Scanner scanner({.nmeaPeriod = std::chrono::hours(1)});
    Bridge bridge(scanner, {});
    bridge.Send(R"({"op":"subscribe","topic":"/rtk/nmea","queue_length":1})");
    bridge.Send(R"({"op":"subscribe","topic":"/rtk/RTCM","queue_length":0})");
    bridge.Send(R"({"op":"subscribe","topic":"/latency_info","queue_length":2})");
    // The subscriptions have to reach the scanner before the burst, or it would have nobody to
    // send to.
    bridge.Flush();
    for (const char* topic : {"/rtk/nmea", "/rtk/RTCM", "/latency_info"})
        scanner.Publish(topic, {R"({"data":"1"})", R"({"data":"2"})", R"({"data":"3"})"});
    // Published apart from the burst, so it does not push out the 3 that the queue of one kept.
    // The topic hears "3 4", while a length of 0 sets no limit and 2 keeps "2 3".
    scanner.Publish("/rtk/nmea", R"({"data":"4"})");
    bridge.Flush();

    const auto heard = [&](const char* topic) {
        QStringList texts;
        for (const Json& message : bridge.messages[topic])
            texts += TextMember(message, "data");
        return texts.join(' ');
    };
    EXPECT_EQ(heard("/rtk/nmea"), "3 4");
    EXPECT_EQ(heard("/rtk/RTCM"), "1 2 3");
    EXPECT_EQ(heard("/latency_info"), "2 3");
}

TEST(SimulatedBridge, AStalledScannerSendsNothingUntilItRecovers) {
    Scanner scanner;
    Bridge bridge(scanner, {"/rtk/RTCM"});
    scanner.SetFault(Fault::Stalled);
    const int pongs = bridge.pongs;
    bridge.socket.ping();
    scanner.Publish("/rtk/RTCM", R"({"data":"lost"})");
    // Long enough for a pong, and harmless when it is not.
    Scanner bystander;
    // Passes time on another scanner's connection, since a flush of the stalled one would get no
    // answer.
    Bridge(bystander).Flush();
    EXPECT_EQ(bridge.pongs, pongs);
    EXPECT_EQ(bridge.socket.state(), QAbstractSocket::ConnectedState);

    scanner.SetFault(Fault::Stalled, false);
    // The ping is answered late, but the message published during the stall is gone for good.
    EXPECT_TRUE(Eventually([&] { return bridge.pongs > pongs; }));
    EXPECT_TRUE(bridge.frames.isEmpty());
}

TEST(SimulatedBridge, ALostLinkClosesAndRefusesWhileTheScanGoesOn) {
    // An empty initTime leaves no initialisation to wait for.
    Scanner scanner({.initTime = {}});
    Bridge bridge(scanner);
    ASSERT_TRUE(scanner.StartScan("walk"));
    scanner.SetFault(Fault::LinkLost);
    EXPECT_TRUE(Eventually([&] { return bridge.socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(Get(scanner.ApiPort(), "/api/get_version").failed);
    EXPECT_EQ(scanner.ClientCount(), 0);

    scanner.SetFault(Fault::LinkLost, false);
    EXPECT_EQ(Get(scanner.ApiPort(), "/api/get_version").Data(), "v2.3");
    // The old socket stays closed, so a new client asks, and learns that the project is still
    // being scanned.
    EXPECT_EQ(Bridge(scanner).Status()["controller"]["project_name"], "walk");
}

TEST(SimulatedBridge, RunsOnWhileTheWebApiIsClosed) {
    using namespace std::chrono_literals;
    Scanner scanner;
    Bridge bridge(scanner);
    // The fault lifts itself after half a second, so the failing request has to come straight
    // away. The bridge's socket must live through it.
    scanner.SetFault(Fault::HttpClosed, 500ms);
    EXPECT_TRUE(Get(scanner.ApiPort(), "/api/get_version").failed);
    EXPECT_FALSE(scanner.IsWebApiUp());
    EXPECT_TRUE(bridge.Status().contains("controller")) << "the bridge tells the status on";

    EXPECT_TRUE(Eventually([&] { return !Get(scanner.ApiPort(), "/api/get_version").failed; }));
    EXPECT_TRUE(scanner.IsWebApiUp());
    EXPECT_EQ(bridge.socket.state(), QAbstractSocket::ConnectedState);
}

TEST(SimulatedBridge, ALinkLostForAWhileComesBackByItself) {
    using namespace std::chrono_literals;
    Scanner scanner({.initTime = {}});
    Bridge bridge(scanner);
    ASSERT_TRUE(scanner.StartScan("walk"));
    QElapsedTimer lost;
    // Started before the fault is set, so the measured time can't come out shorter than the
    // outage.
    lost.start();
    scanner.SetFault(Fault::LinkLost, 500ms);
    EXPECT_TRUE(Eventually([&] { return bridge.socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(Get(scanner.ApiPort(), "/api/get_version").failed);

    EXPECT_TRUE(Eventually([&] { return !Get(scanner.ApiPort(), "/api/get_version").failed; }));
    EXPECT_GE(lost.elapsed(), 500);
    EXPECT_EQ(Bridge(scanner).Status()["controller"]["project_name"], "walk");
}

TEST(SimulatedBridge, ASlowScannerKeepsItsMessagesInOrder) {
    // The delay is too long to run out during the test, so "first" can leave only because the
    // fault is cleared. "second" must then queue behind it.
    Scanner scanner({.slowDelay = std::chrono::hours(1)});
    Bridge bridge(scanner, {"/rtk/RTCM"});
    scanner.SetFault(Fault::Slow);
    scanner.Publish("/rtk/RTCM", R"({"data":"first"})");
    bridge.Flush();
    EXPECT_TRUE(bridge.frames.isEmpty());

    scanner.SetFault(Fault::Slow, false);
    scanner.Publish("/rtk/RTCM", R"({"data":"second"})");
    bridge.Flush();
    ASSERT_EQ(bridge.frames.size(), 2);
    EXPECT_TRUE(bridge.frames[0].contains("first"));
}

TEST(SimulatedDiscovery, AnswersFromTheAddressThatWasAsked) {
    const Scanner scanner({.addresses = {"127.0.0.1", "127.0.42.47"}});
    QUdpSocket phone;
    ASSERT_TRUE(phone.bind(QHostAddress("127.0.42.129")));
    phone.writeDatagram("DISCOVERY_REQUEST", QHostAddress("127.0.42.47"), scanner.DiscoveryPort());
    ASSERT_TRUE(Eventually([&] { return phone.hasPendingDatagrams(); }));
    // A reply from the scanner's other address would arrive just as well, so the sender is what
    // has to be compared.
    EXPECT_EQ(phone.receiveDatagram().senderAddress(), QHostAddress("127.0.42.47"));
}

} // namespace
} // namespace Simulator::Probes
