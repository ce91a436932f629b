#pragma once

#include "Scripts/UI/MountPointManager/MountPointRecyclableScroller.h"
#include "engine/scene/Component.h"
#include "engine/widgets/InputWidget.h"
#include "engine/widgets/WindowWidget.h"

#include <QStringList>

namespace Quorvel::UI {

/// Lets the operator pick one of a caster's mount points for the RTK settings.
class MountPointManager : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, MountPointListDialog)
    SCENE_VALUE(Engine::ListWidget, list)
    SCENE_REFERENCE(Engine::InputWidget, InputFieldNtripMountPoint)

    MountPointRecyclableScroller mountPointRecyclableScroller{list};

    void UpdateList(const QStringList& mountPoints);

private:
    void Apply(int id);
};

} // namespace Quorvel::UI
