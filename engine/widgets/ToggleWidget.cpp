/*
 * Adds groups to the switch: the hook that runs before a toggle turns on turns the rest of its
 * group off.
 */
#include "engine/widgets/ToggleWidget.h"

#include "engine/core/Error.h"

namespace Engine {

void ToggleWidget::Group(const std::vector<ToggleWidget*>& toggles) {
    for (ToggleWidget* toggle : toggles)
        toggle->_group.assign(toggles.begin(), toggles.end());
}

void ToggleWidget::tap() {
    if (AcceptsInput())
        RunLogged([this] { SetOn(!IsOn() || !_group.empty()); });
}

void ToggleWidget::BeforeTurningOn(bool notify) {
    // The group includes this toggle too, but it is still off here, so turning it off does
    // nothing.
    for (const auto& other : _group) {
        if (other && notify)
            other->SetOn(false);
        else if (other)
            other->SetOnWithoutNotify(false);
    }
}

} // namespace Engine
