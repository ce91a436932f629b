#pragma once

#include "Scripts/ROS/RosTopic.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Quorvel::ROS {

/// Collects a topic's messages, on the connection's thread, until its consumer takes them on the main thread.
/// A full list drops its oldest.
template <typename T>
class RosSubscriber : public RosTopic {
public:
    RosSubscriber(RosBridge& rosBridge, QString topic, std::size_t msgCapacity,
                  Engine::Ros::SubscribeOptions options = {})
        : RosTopic(rosBridge, std::move(topic)), _options(std::move(options)),
          _inbox(std::make_shared<Inbox>(msgCapacity)) {}

    /// Subscribes anew at every call.
    bool Subscribe() { return Subscribe(Topic(), _options); }

    bool Subscribe(const QString& topic, const Engine::Ros::SubscribeOptions& options) {
        if (!CanOpen(topic))
            return false;
        if (topic != Topic())
            Unsubscribe();
        _options = options;

        // The subscription lasts as long as its connection, which may be longer than this subscriber.
        const auto receive = [weakInbox = std::weak_ptr(_inbox)](const T& msg) {
            if (const auto inbox = weakInbox.lock())
                inbox->Add(msg);
        };
        return Open("Subscribe", topic, [&](Socket& socket) { return socket.Subscribe<T>(topic, receive, options); });
    }

    bool Unsubscribe() { return Close("Unsubscribe", &Socket::Unsubscribe); }

    bool Resubscribe() {
        const QString topic = Topic();
        Unsubscribe();
        return Subscribe(topic, _options);
    }

    /// Any thread may call it.
    void ReceiveMessage(T msg) { _inbox->Add(std::move(msg)); }

    /// Empties the list, and answers what it held, oldest first.
    std::vector<T> TakeAll() {
        const std::scoped_lock lock(_inbox->msgLock);
        std::vector<T> taken(std::move_iterator(_inbox->msgs.begin()), std::move_iterator(_inbox->msgs.end()));
        _inbox->msgs.clear();
        return taken;
    }

    /// Empties the list, and answers its last message.
    std::optional<T> TakeNewest() {
        std::vector<T> taken = TakeAll();
        return taken.empty() ? std::nullopt : std::optional(std::move(taken.back()));
    }

    void Clear() { TakeAll(); }

private:
    struct Inbox {
        explicit Inbox(std::size_t capacity) : msgCapacity(capacity) {}

        void Add(T msg) {
            const std::scoped_lock lock(msgLock);
            msgs.push_back(std::move(msg));
            if (msgs.size() > msgCapacity)
                msgs.pop_front();
        }

        const std::size_t msgCapacity;
        std::mutex msgLock;
        std::deque<T> msgs;
    };

    Engine::Ros::SubscribeOptions _options;
    std::shared_ptr<Inbox> _inbox;
};

} // namespace Quorvel::ROS
