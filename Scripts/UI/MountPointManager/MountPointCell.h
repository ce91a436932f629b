/*
 * Declares a row with a mount point's name and a button to apply it, which ConfigureCell can fill
 * again and again.
 */
#pragma once

#include "Scripts/UI/MountPointManager/MountPointInfo.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// One row of the mount-point list.
class MountPointCell : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    // Holds the mount point's name, not its id.
    SCENE_VALUE(Engine::TextWidget, TextIndex)
    SCENE_VALUE(Engine::ButtonWidget, BtnApply)

    void ConfigureCell(const MountPointInfo& mountPointInfo);
};

} // namespace Quorvel::UI
