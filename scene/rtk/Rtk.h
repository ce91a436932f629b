#pragma once

#include "Scripts/DroxPlugin.h"
#include "Scripts/UI/MountPointManager/MountPointManager.h"
#include "engine/scene/Scene.h"

namespace Quorvel::Screens {

/// The mount-point picker. The RTK panel hands it the input that a pick fills.
class Rtk : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    Rtk(Engine::Scene& scene, DroxPlugin& droxPlugin)
        : mountPointManager(&scene.Create<UI::MountPointManager>("MountPointManager")) {
        droxPlugin.mountPointManager = mountPointManager;
    }

    SCENE_REFERENCE(Quorvel::UI::MountPointManager, mountPointManager)
};

} // namespace Quorvel::Screens
