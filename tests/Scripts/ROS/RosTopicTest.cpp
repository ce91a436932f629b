/*
 * Checks publishers and subscribers that share one RosBridge over the test runtime's link. The
 * link keeps what the bridge sends and feeds it hand-made publish messages, so a test can compare
 * the exact operations or the text that arrives. Topic operations succeed only after Connect. A
 * second Connect replaces the connection beneath objects that registered on the earlier one.
 */
#include "Scripts/ROS/RosPublisher.h"
#include "Scripts/ROS/RosSubscriber.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Quorvel::ROS {
namespace {

using Engine::Ros::String;
using testing::ElementsAre;

class RosTopicTest : public testing::Test, public Testing::TestRuntime {
protected:
    void Connect() {
        Link().accepting = true;
        // Destroying first lets a test call Connect twice and end up on a new connection each
        // time.
        bridge.SafeDestory();
        bridge.SafeCreate("10.0.0.1", 9089);
    }

    void Deliver(const QString& topic, const QString& data) {
        Link().Deliver(Engine::Json{{"op", "publish"}, {"topic", topic}, {"msg", {{"data", data}}}}.dump());
    }

    QStringList Operations() const {
        QStringList operations;
        for (const Engine::Json& sent : Link().sent)
            operations.append(sent.at("op").get<QString>() + ' ' + sent.at("topic").get<QString>());
        return operations;
    }

    static QString Drain(RosSubscriber<String>& subscriber) {
        QString texts;
        for (const String& message : subscriber.TakeAll())
            texts += message.data;
        return texts;
    }

    RosBridge bridge;
};

TEST_F(RosTopicTest, EverySubscriberKeepsTheNewestMessagesThatItHasRoomFor) {
    Connect();
    RosSubscriber<String> small(bridge, "/a", 2);
    RosSubscriber<String> large(bridge, "/a", 8);
    ASSERT_TRUE(small.Subscribe() && large.Subscribe());
    // The temporary subscriber dies at the end of this statement, and its going must not cut off
    // the two that still listen to "/a".
    ASSERT_TRUE(RosSubscriber<String>(bridge, "/a", 1).Subscribe()) << "one that goes before its subscription";

    for (const char* text : {"1", "2", "3"})
        Deliver("/a", text);
    EXPECT_EQ(Drain(small), "23");
    // Taking the newest message also discards the older ones, so "1" and "2" are gone and the next
    // call finds nothing.
    EXPECT_EQ(large.TakeNewest().value().data, "3");
    EXPECT_FALSE(large.TakeNewest());
}

TEST_F(RosTopicTest, ChangesAndRenewsItsTopic) {
    Connect();
    RosSubscriber<String> subscriber(bridge, "/a", 8);
    EXPECT_TRUE(subscriber.Subscribe() && subscriber.Subscribe("/b", {}) && subscriber.Resubscribe());
    RosPublisher<String> publisher(bridge, "/c");
    EXPECT_TRUE(publisher.Advertise() && publisher.Advertise("/d") && publisher.Resubscribe());
    EXPECT_TRUE(publisher.Publish({"x"}));

    EXPECT_THAT(Operations(), ElementsAre("subscribe /a", "unsubscribe /a", "subscribe /b", "unsubscribe /b",
                                          "subscribe /b", "advertise /c", "unadvertise /c", "advertise /d",
                                          "unadvertise /d", "advertise /d", "publish /d"));
    // The subscriber has moved to "/b", so a late message on "/a" must not reach its queue.
    Deliver("/a", "old");
    Deliver("/b", "new");
    EXPECT_EQ(Drain(subscriber), "new");
}

TEST_F(RosTopicTest, FailsQuietlyWithoutALinkAndLoudlyOnAnotherConnection) {
    RosSubscriber<String> subscriber(bridge, "/a", 1);
    RosPublisher<String> publisher(bridge, "/b");
    EXPECT_FALSE(subscriber.Subscribe() || publisher.Advertise());
    Connect();
    // Nothing was registered yet and an empty topic is refused, so these three return false
    // without a log line.
    EXPECT_FALSE(subscriber.Unsubscribe() || publisher.Publish({}) || RosSubscriber<String>(bridge, "", 1).Subscribe());
    EXPECT_FALSE(log.Has("topic=") || log.Has("Error="));

    ASSERT_TRUE(subscriber.Subscribe() && publisher.Advertise());
    // Both objects are still registered on the connection that this call replaces, so each of the
    // next two operations fails with one logged error.
    Connect();
    EXPECT_FALSE(subscriber.Unsubscribe() || publisher.Publish({}));
    EXPECT_TRUE(log.Has("Unsubscribe topic='/a' failed!"));
    EXPECT_EQ(log.Count("Error="), 2);
}

} // namespace
} // namespace Quorvel::ROS
