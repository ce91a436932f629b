#include "scene/view3d/Joystick.h"

namespace Quorvel::Screens {
namespace {

/// A resting thumb is never quite in the middle.
constexpr float DeadZone = 0.2F;

} // namespace

void Joystick::hold(float x, float y) {
    _value = std::hypot(x, y) > DeadZone ? QVector2D(x, y) : QVector2D();
    if (!std::exchange(_held, true))
        OnDown.Invoke();
}

void Joystick::release() {
    if (std::exchange(_held, false))
        OnUp.Invoke();
}

void Joystick::OnFrame() {
    if (!widget.IsVisible())
        release();
    if (_held)
        OnSetValue.Invoke(_value);
}

} // namespace Quorvel::Screens
