#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

/// A component with a window. No dialog decides anything: its callers fill it, open it, and close it again.
class Dialog : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, window)

    void TurnOn() { window.TurnOn(); }
    virtual void TurnOff() { window.TurnOff(); }
    bool IsOn() const { return window.IsOn(); }
};

} // namespace Quorvel::UI
