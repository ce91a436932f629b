/*
 * Lets QML turn the window on and off, through RunLogged.
 */
#include "engine/widgets/WindowWidget.h"

#include "engine/core/Error.h"

namespace Engine {

void WindowWidget::open() {
    RunLogged([this] { TurnOn(); });
}

void WindowWidget::close() {
    RunLogged([this] { TurnOff(); });
}

} // namespace Engine
