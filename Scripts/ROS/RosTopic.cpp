/*
 * Runs the socket operations that subscribers and publishers hand in, turns their exceptions into
 * false and a log line, and keeps the topic's name and id between them. Open stores the id, Use
 * and Close need it, and Close drops it.
 */
#include "Scripts/ROS/RosTopic.h"

#include "Scripts/Common/Log.h"
#include "engine/core/Format.h"

namespace Quorvel::ROS {
namespace {

void LogFailure(const std::exception& failure) {
    LOG::LogErr(Engine::Format("Error={0}", failure.what()));
}

} // namespace

bool RosTopic::Open(const QString& verb, const QString& topic, const std::function<QString(Socket&)>& open) {
    // Set before the attempt, as Attempt builds its log line from it.
    _topic = topic;
    return Attempt(verb, [&] { _topicId = open(_rosBridge->Socket()); });
}

bool RosTopic::Close(const QString& verb, const std::function<void(Socket&, const QString&)>& close) {
    if (!IsOpen() || !Attempt(verb, [&] { close(_rosBridge->Socket(), _topicId); }))
        return false;
    // Reached only after success; a failed close keeps name and id.
    _topic.clear();
    _topicId.clear();
    return true;
}

// Goes without Attempt, whose success line would otherwise be written for each published message.
bool RosTopic::Use(const std::function<void(Socket&, const QString&)>& use) const {
    if (!IsOpen())
        return false;
    try {
        use(_rosBridge->Socket(), _topicId);
        return true;
    } catch (const std::exception& failure) {
        LogFailure(failure);
        return false;
    }
}

bool RosTopic::Attempt(const QString& verb, const std::function<void()>& operation) const {
    const QString subject = verb + " topic='" + _topic + "' ";
    try {
        operation();
        LOG::LogWarn(subject + "successfully!");
        return true;
    } catch (const std::exception& failure) {
        LOG::LogWarn(subject + "failed!");
        LogFailure(failure);
        return false;
    }
}

} // namespace Quorvel::ROS
