/*
 * Switches the state in a fixed order: the hook runs while it is still off, then the property
 * signal, then the events.
 */
#include "engine/widgets/Switchable.h"

namespace Engine {

void Switchable::SetOn(bool on) {
    if (on && !_on)
        BeforeTurningOn(true);
    if (!Change(_on, on, &Switchable::isOnChanged))
        return;
    (on ? OnTurnedOn : OnTurnedOff).Invoke();
    OnValueChanged.Invoke(on);
}

void Switchable::SetOnWithoutNotify(bool on) {
    if (on && !_on)
        BeforeTurningOn(false);
    // QML still hears of the change.
    Change(_on, on, &Switchable::isOnChanged);
}

} // namespace Engine
