#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// What toggles and windows share: a state, off at first, whose changes raise events.
class Switchable : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)

public:
    Event<> OnTurnedOn;
    Event<> OnTurnedOff;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }

    /// Raises the events when the state changes.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void TurnOn() { SetOn(true); }
    void TurnOff() { SetOn(false); }
    void Toggle() { SetOn(!_on); }

Q_SIGNALS:
    void isOnChanged();

protected:
    virtual void BeforeTurningOn(bool /*notify*/) {}

private:
    bool _on = false;
};

} // namespace Engine
