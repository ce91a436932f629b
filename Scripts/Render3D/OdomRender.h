#pragma once

#include "engine/drawing/LineRenderer.h"

namespace Engine::Ros {
struct Pose;
}

namespace Quorvel::ROS {
class RosManager;
}

namespace Quorvel::Render3D {

/// Follows the device's odometry: keeps its newest pose, draws its path and announces every pose.
class OdomRender : public Engine::Component {
public:
    ROS::RosManager* rosManager = nullptr;
    Engine::LineRenderer* trajectory = nullptr;

    /// Poses are discarded while this is off.
    bool enableUpdate = false;
    /// In the scene's axes.
    QVector3D position;
    QQuaternion rotation;

    /// Empties the line. The pose stays.
    void Reset() { trajectory->SetPositions({}); }
    void SetUpdateEnabled(bool value) { enableUpdate = value; }

protected:
    void OnStart() override { StartTask(Timer()); }

private:
    Engine::Task<> Timer();
    void Tick();
    void Follow(const Engine::Ros::Pose& pose);
};

} // namespace Quorvel::Render3D
