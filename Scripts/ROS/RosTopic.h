#pragma once

#include "Scripts/ROS/RosBridge.h"

#include <functional>

namespace Quorvel::ROS {

/// What subscribers and publishers share: a topic that is opened on the bridge's connection, and closed again.
/// No operation throws; each answers false when the link is down, and logs any other failure.
class RosTopic {
public:
    /// Whether the topic is open on the current connection. RosManager keeps it.
    bool isAvaiable = false;

    const QString& Topic() const { return _topic; }

protected:
    using Socket = Engine::Ros::RosSocket;

    RosTopic(RosBridge& rosBridge, QString topic) : _rosBridge(&rosBridge), _topic(std::move(topic)) {}

    /// Whether a new topic is worth trying.
    bool CanOpen(const QString& topic) const { return !topic.isEmpty() && _rosBridge->IsAlive(); }

    /// `open` answers the id that `Close` and `Use` hand to their operations.
    bool Open(const QString& verb, const QString& topic, const std::function<QString(Socket&)>& open);
    bool Close(const QString& verb, const std::function<void(Socket&, const QString& id)>& close);
    bool Use(const std::function<void(Socket&, const QString& id)>& use) const;

private:
    bool IsOpen() const { return !_topicId.isEmpty() && _rosBridge->IsAlive(); }
    bool Attempt(const QString& verb, const std::function<void()>& operation) const;

    RosBridge* _rosBridge;
    QString _topic;
    QString _topicId;
};

} // namespace Quorvel::ROS
