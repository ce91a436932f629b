#pragma once

#include "engine/network/LinkTransport.h"
#include "engine/ros/RosMessages.h"
#include "engine/tasks/TaskOwner.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

namespace Engine::Ros {

struct SubscribeOptions {
    int throttleRate = 0; ///< Milliseconds between two messages, at least.
    int queueLength = 1;
    int fragmentSize = std::numeric_limits<int>::max();
    QString compression = "none";
};

/// One connection to a rosbridge server. Its operations are for the main thread, and throw Error for an id that this
/// connection did not hand out or once it has closed. Handlers are called on the connection's own thread.
/// Destroying it closes it without a word to the server or the handlers.
class RosSocket : private TaskOwner {
public:
    /// A peer that vanishes closes nothing, so a connection on which not even a pong arrives for so long is closed.
    static constexpr int SilenceSeconds = 10;

    struct Handlers {
        std::function<void()> onConnected;
        std::function<void()> onClosed; ///< Once, also when connecting fails; after a silence on the main thread.
    };

    /// Starts connecting, and returns at once.
    RosSocket(const QString& url, Handlers handlers);

    /// Returns the subscription's id. Every subscription of a topic gets every message of it.
    template <typename T>
    QString Subscribe(const QString& topic, std::function<void(const T&)> handler, const SubscribeOptions& options) {
        const auto deliver = [handler = std::move(handler)](const Message& message) {
            if (const T* typed = std::get_if<T>(&message))
                handler(*typed);
        };
        return Subscribe({topic, T{}, deliver}, T::TypeName, options);
    }

    void Unsubscribe(const QString& id);

    /// Returns the publication's id.
    QString Advertise(const QString& topic, const QString& typeName);
    void Unadvertise(const QString& id);

    void Publish(const QString& id, const String& message);
    void Publish(const QString& id, const Header& message);

private:
    struct Subscription {
        QString topic;
        Message blank;
        std::function<void(const Message&)> deliver;
    };

    QString Subscribe(Subscription subscription, const QString& typeName, const SubscribeOptions& options);
    const QString& AdvertisedTopic(const QString& id) const;
    LinkTransport::WebSocket& OpenSocket() const;

    Task<> TimerKeepAlive();
    void ReportClosed();
    void Receive(const QByteArray& frame) const;
    std::vector<Subscription> SubscriptionsOf(const QString& topic) const;

    Handlers _handlers;
    std::atomic<bool> _heard = false;
    std::atomic<bool> _closed = false;
    std::map<QString, QString> _advertisedTopics;
    mutable std::mutex _subscriptionsLock;
    std::map<QString, Subscription> _subscriptions;
    std::unique_ptr<LinkTransport::WebSocket> _socket; ///< Last, so that its thread ends before the rest goes.
};

} // namespace Engine::Ros
