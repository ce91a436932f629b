/*
 * Ties a button's click to turning a window on or off, with the window as the listener's owner,
 * since the lambda refers to it.
 */
#pragma once

#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::Screens {

inline void Opens(Engine::ButtonWidget& button, Engine::WindowWidget& window) {
    button.OnClick.AddListener(&window, [&window] { window.TurnOn(); });
}

inline void Closes(Engine::ButtonWidget& button, Engine::WindowWidget& window) {
    button.OnClick.AddListener(&window, [&window] { window.TurnOff(); });
}

} // namespace Quorvel::Screens
