/*
 * Speaks the rosbridge protocol over one websocket: outgoing calls become JSON operations, and an
 * incoming publication is decoded once for all subscriptions on its topic. The ids from Subscribe
 * and Advertise lead later calls back to the entries stored under them. Once the socket closes, or
 * TimerKeepAlive has heard nothing for too long, OpenSocket makes the subscribing and publishing
 * calls throw.
 */
#include "engine/ros/RosSocket.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/ros/RosDecoder.h"
#include "engine/tasks/Waits.h"

namespace Engine::Ros {
namespace {

/// Counted across connections, so that an id left from an earlier one never names something else.
QString NewId(const QString& topic) {
    static std::uint64_t count = 0;
    // For "/odom", the first id of a run would be "/odom:1".
    return Format("{0}:{1}", topic, ++count);
}

QString Operation(const char* name, const QString& id, const QString& topic, const Json& details = Json::object()) {
    Json operation{{"op", name}, {"id", id}, {"topic", topic}};
    operation.update(details);
    return ToCompactText(operation);
}

} // namespace

// _handlers must be initialized before _socket, whose options take onConnected from it. The other
// callbacks hold `this`, so they must not run once this object is gone.
RosSocket::RosSocket(const QString& url, Handlers handlers)
    : _handlers(std::move(handlers)),
      _socket(LinkTransport::Current().Connect(url, {.onOpened = _handlers.onConnected,
                                                     .onActivity = [this] { _heard = true; },
                                                     .onText = [this](const QByteArray& frame) { Receive(frame); },
                                                     .onClosed = [this] { ReportClosed(); }})) {
    StartTask(TimerKeepAlive());
}

QString RosSocket::Subscribe(Subscription subscription, const QString& typeName, const SubscribeOptions& options) {
    LinkTransport::WebSocket& socket = OpenSocket();
    const QString topic = subscription.topic;
    QString id = NewId(topic);
    {
        // Registered before the request goes out, so that even the first message finds its
        // receiver. The lock is released before sending.
        const std::scoped_lock lock(_subscriptionsLock);
        _subscriptions.emplace(id, std::move(subscription));
    }
    socket.Send(Operation("subscribe", id, topic,
                          {{"type", typeName},
                           {"throttle_rate", options.throttleRate},
                           {"queue_length", options.queueLength},
                           {"fragment_size", options.fragmentSize},
                           {"compression", options.compression}}));
    return id;
}

void RosSocket::Unsubscribe(const QString& id) {
    std::unique_lock lock(_subscriptionsLock);
    // The extracted node keeps the topic usable after unlocking, and is empty for an unknown id.
    // The entry is gone even if OpenSocket then throws.
    const auto subscription = _subscriptions.extract(id);
    lock.unlock();
    if (!subscription)
        throw Error("There is no subscription " + id);
    OpenSocket().Send(Operation("unsubscribe", id, subscription.mapped().topic));
}

QString RosSocket::Advertise(const QString& topic, const QString& typeName) {
    QString id = NewId(topic);
    OpenSocket().Send(Operation("advertise", id, topic, {{"type", typeName}}));
    _advertisedTopics.emplace(id, topic);
    return id;
}

void RosSocket::Unadvertise(const QString& id) {
    OpenSocket().Send(Operation("unadvertise", id, AdvertisedTopic(id)));
    // Erased last, since AdvertisedTopic returns a reference into this map.
    _advertisedTopics.erase(id);
}

void RosSocket::Publish(const QString& id, const String& message) {
    OpenSocket().Send(Operation("publish", id, AdvertisedTopic(id), {{"msg", {{"data", message.data}}}}));
}

void RosSocket::Publish(const QString& id, const Header& message) {
    const Json header{{"seq", message.seq},
                      {"stamp", {{"secs", message.stamp.secs}, {"nsecs", message.stamp.nsecs}}},
                      {"frame_id", message.frame_id}};
    OpenSocket().Send(Operation("publish", id, AdvertisedTopic(id), {{"msg", header}}));
}

const QString& RosSocket::AdvertisedTopic(const QString& id) const {
    const auto advertised = _advertisedTopics.find(id);
    if (advertised == _advertisedTopics.end())
        throw Error("There is no publication " + id);
    return advertised->second;
}

LinkTransport::WebSocket& RosSocket::OpenSocket() const {
    if (_closed)
        throw Error("The connection is closed.");
    return *_socket;
}

Task<> RosSocket::TimerKeepAlive() {
    // Passes are counted rather than timed: while the app stood still, the peer had no ping to answer.
    int silentSeconds = 0;
    while (silentSeconds < SilenceSeconds) {
        co_await Seconds(1);
        // Reads and clears the flag in one step. With a limit of 3, passes that are silent,
        // silent, heard count 1, 2, 0; three silent ones in a row end the loop.
        silentSeconds = _heard.exchange(false) ? 0 : silentSeconds + 1;
        _socket->Ping();
    }
    _socket.reset();
    ReportClosed();
}

void RosSocket::ReportClosed() {
    // The socket's own close and the keep-alive can both get here; the exchange lets only the
    // first call onClosed.
    if (!_closed.exchange(true))
        _handlers.onClosed();
}

void RosSocket::Receive(const QByteArray& frame) const {
    std::vector<Subscription> receivers;
    // DecodeFrame asks for a blank once it knows the topic, and the answer also fills `receivers`.
    // Without receivers the message is not decoded; otherwise the first one's blank sets the type
    // for all.
    const auto publication = DecodeFrame(frame, [&](const QString& topic) {
        receivers = SubscriptionsOf(topic);
        return receivers.empty() ? std::nullopt : std::optional(receivers.front().blank);
    });
    if (!publication)
        return;
    // A subscription dropped since the copies were made still gets this message.
    for (const Subscription& receiver : receivers)
        receiver.deliver(publication->message);
}

/// Copies, so that no handler is called under the lock.
std::vector<RosSocket::Subscription> RosSocket::SubscriptionsOf(const QString& topic) const {
    const std::scoped_lock lock(_subscriptionsLock);
    std::vector<Subscription> matches;
    for (const auto& [id, subscription] : _subscriptions) {
        if (subscription.topic == topic)
            matches.push_back(subscription);
    }
    return matches;
}

} // namespace Engine::Ros
