/*
 * Joins a toggle to the shared lamp: turning the tab on switches the detail screen to its module,
 * while the lamp is redrawn separately through SetView.
 */
#pragma once

#include "Scripts/UI/HMS/HmsLamp.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::UI {

/// A module's tab on the detail screen.
class HmsCheckItem : public Quorvel::UI::HmsLamp {
    Q_OBJECT
    SCENE_TYPE

public:
    using HmsLamp::HmsLamp;

    SCENE_VALUE(Engine::ToggleWidget, tgl)

    void InitItem();
    void SetView();
    void OnItemSelect(bool select);
    void SetState(bool state) { tgl.SetOn(state); }
    void SetStateWithoutNotify(bool state) { tgl.SetOnWithoutNotify(state); }
};

} // namespace Quorvel::UI
