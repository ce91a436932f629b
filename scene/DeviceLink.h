#pragma once

#include "Scripts/DroxPlugin.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/SystemMonitor.h"
#include "engine/scene/Scene.h"

namespace Quorvel::Screens {

/// The components that keep in touch with the device. They have no screen of their own.
class DeviceLink : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    DeviceLink(Engine::Scene& scene, Settings& settings, UI::Toast& toast);

    ROS::RosManager* rosManager = nullptr;
    DroxPlugin* droxPlugin = nullptr;
    SCENE_REFERENCE(Quorvel::SystemMonitor, systemMonitor)
};

} // namespace Quorvel::Screens
