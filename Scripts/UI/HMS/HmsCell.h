#pragma once

#include "Scripts/UI/HMS/HmsLamp.h"
#include "engine/widgets/ButtonWidget.h"

namespace Quorvel::UI {

/// A module on the overview. It leads to the module's details.
class HmsCell : public Quorvel::UI::HmsLamp {
    Q_OBJECT
    SCENE_TYPE

public:
    using HmsLamp::HmsLamp;

    SCENE_VALUE(Engine::ButtonWidget, btnCell)

    void InitCell();
    void SetInteractionByData(bool hasData);
    void UpdateView() { DrawLamp(); }
    void OnCellClick();
};

} // namespace Quorvel::UI
