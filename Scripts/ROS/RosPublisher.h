/*
 * Advertises one topic on the bridge and publishes messages of one type to it, through the open,
 * close and use steps of RosTopic, which hold the topic's name and id.
 */
#pragma once

#include "Scripts/ROS/RosTopic.h"

namespace Quorvel::ROS {

template <typename T>
class RosPublisher : public RosTopic {
public:
    RosPublisher(RosBridge& rosBridge, QString topic) : RosTopic(rosBridge, std::move(topic)) {}

    // Topic() is handed over by reference; it survives because an equal name skips Unadvertise,
    // which would clear it.
    bool Advertise() { return Advertise(Topic()); }

    bool Advertise(const QString& topic) {
        if (!CanOpen(topic))
            return false;
        if (topic != Topic())
            Unadvertise();
        return Open("Advertise", topic, [&](Socket& socket) { return socket.Advertise(topic, T::TypeName); });
    }

    bool Unadvertise() { return Close("Unadvertise", &Socket::Unadvertise); }

    bool Resubscribe() {
        // A copy, since Unadvertise clears the stored name.
        const QString topic = Topic();
        Unadvertise();
        return Advertise(topic);
    }

    /// Test `isAvaiable` first: what was advertised on an earlier connection fails, with an error line.
    bool Publish(const T& message) const {
        return Use([&](Socket& socket, const QString& id) { socket.Publish(id, message); });
    }
};

} // namespace Quorvel::ROS
