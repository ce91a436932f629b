/*
 * Drains the odometry queue about ten times a second, turns each pose into the scene's axes, and
 * hands it to the event listeners and the trajectory line.
 */
#include "Scripts/Render3D/OdomRender.h"

#include "Scripts/Controller/GameEntry.h"
#include "Scripts/Events/OdomUpdateEventArgs.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Render3D/SceneAxes.h"
#include "Scripts/SystemMonitor.h"
#include "engine/core/Error.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Render3D {

Engine::Task<> OdomRender::Timer() {
    for (;;) {
        Engine::RunLogged([this] { Tick(); });
        co_await Engine::Seconds(0.1);
    }
}

void OdomRender::Tick() {
    if (!enableUpdate) {
        // Old poses would otherwise pile up and be drawn once updates are turned on.
        rosManager->odom.Clear();
        return;
    }
    for (const Engine::Ros::Odometry& message : rosManager->odom.TakeAll()) {
        Follow(message.pose);
        ++SystemMonitor::fps["rosOdomFPS"].count;
    }
}

void OdomRender::Follow(const Engine::Ros::Pose& pose) {
    const auto narrow = [](double value) { return static_cast<float>(value); };
    const auto& [p, q] = pose;
    const QVector3D place = ToScenePosition(narrow(p.x), narrow(p.y), narrow(p.z));
    const QQuaternion turn = ToSceneRotation(narrow(q.x), narrow(q.y), narrow(q.z), narrow(q.w));
    // Checked after narrowing, since 1e300 is a finite double but fits no finite float. Position
    // and rotation change together or not at all.
    if (!AreFinite(place.x(), place.y(), place.z(), turn.x(), turn.y(), turn.z(), turn.scalar()))
        return;

    position = place;
    rotation = turn;
    if (GameEntry::Event)
        GameEntry::Event->FireNow(this, Events::OdomUpdateEventArgs::Create(position, rotation));
    trajectory->AddPosition(position);
}

} // namespace Quorvel::Render3D
