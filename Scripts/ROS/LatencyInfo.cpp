/*
 * Publishes a probe every five seconds and looks for its echo once a frame, with one stopwatch
 * shared by both loops.
 */
#include "Scripts/ROS/LatencyInfo.h"

#include "Scripts/ROS/RosManager.h"
#include "engine/tasks/Waits.h"

namespace Quorvel {

void LatencyInfo::OnStart() {
    StartTask(TimerPublisher());
    StartTask(TimerSubscriber());
}

Engine::Task<> LatencyInfo::TimerPublisher() {
    Engine::Ros::Header probe;
    for (;;) {
        if (rosManager && rosManager->latancyInfoPub.isAvaiable) {
            // Started before the publishing, so that the time to send counts too.
            timeCost.tic();
            rosManager->latancyInfoPub.Publish(probe);
            ++probe.seq;
        }
        co_await Engine::Seconds(5);
    }
}

Engine::Task<> LatencyInfo::TimerSubscriber() {
    for (;;) {
        RosAppInfoCallback();
        co_await Engine::NextFrame();
    }
}

void LatencyInfo::RosAppInfoCallback() {
    // Taking empties the list, so an echo stops the stopwatch once, not in every later frame.
    if (rosManager && rosManager->latancyInfoSub.isAvaiable && rosManager->latancyInfoSub.TakeNewest())
        timeCost.toc(0.5);
}

} // namespace Quorvel
