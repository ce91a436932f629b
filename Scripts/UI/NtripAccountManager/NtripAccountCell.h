#pragma once

#include "Scripts/UI/NtripAccountManager/NtripAccountInfo.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// One row of the saved accounts.
class NtripAccountCell : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::TextWidget, TextIndex)
    /// Often all that tells two rows apart.
    SCENE_VALUE(Engine::TextWidget, TextMountPoint)
    SCENE_VALUE(Engine::ButtonWidget, BtnApply)
    SCENE_VALUE(Engine::ButtonWidget, BtnDelete)

    void ConfigureCell(const NtripAccountInfo& info);
};

} // namespace Quorvel::UI
