/*
 * Turns a tap into OnClick when the button accepts input.
 */
#include "engine/widgets/ButtonWidget.h"

#include "engine/core/Error.h"

namespace Engine {

void ButtonWidget::tap() {
    if (AcceptsInput())
        RunLogged([this] { OnClick.Invoke(); });
}

} // namespace Engine
