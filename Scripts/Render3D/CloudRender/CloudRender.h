#pragma once

#include "Scripts/Common/TimeCost.h"
#include "Scripts/Render3D/CloudRender/CloudQueue.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::ROS {
class RosManager;
}

namespace Quorvel::Render3D {

class CloudManager;

/// The pump of the cloud: ten times a second it gathers points from a file, the test cloud and the device, and moves
/// a share of them into the ring.
class CloudRender : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::ToggleWidget, TogglePointCloudSim)
    SCENE_VALUE(Engine::TextWidget, TextCloudInfo)

    ROS::RosManager* rosManager = nullptr;
    CloudManager* cloudManager = nullptr;
    /// The most points that one tick moves into the ring.
    std::uint32_t targetPopPointCount = 1024;

    /// A PCD file that the next tick loads, once.
    QString filePath;
    /// The device's clouds are discarded while this is off.
    bool enableUpdate = false;
    CloudQueue cloudReader;

    /// A file has been read, and its points wait in the queue.
    Engine::Event<> OnFileLoaded;

    Common::Debug::TimeCost timeCost1{"Cloud callback"};
    Common::Debug::TimeCost timeCost2{"Cloud random generator"};
    Common::Debug::TimeCost timeCost3{"Cloud pop"};

    /// Empties the queue and the ring.
    void Reset();
    void SetUpdateEnabled(bool value) { enableUpdate = value; }

    /// Shows the whole ring in the current colouring.
    void Refresh();

protected:
    void OnStart() override { StartTask(Timer()); }

private:
    Engine::Task<> Timer();
    void Tick();
    void LoadFile(const QString& path);
    void FillTestCloud();
    void TakeMessages();
    void MovePoints();
};

} // namespace Quorvel::Render3D
