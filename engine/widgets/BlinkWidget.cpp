/*
 * Runs the blinks as one task that counts the remaining repeats down to 0.
 */
#include "engine/widgets/BlinkWidget.h"

#include "engine/tasks/Waits.h"

namespace Engine {

void BlinkWidget::SetRemainingRepeats(int count) {
    _remainingRepeats = count;
    // A running Blink reads the count again after its wait, so it needs no second task.
    if (!IsBlinking())
        _blinking = _tasks.StartTask(Blink());
}

Task<> BlinkWidget::Blink() {
    constexpr float Dimmed = 0.3F;
    constexpr double DimmedSeconds = 0.3;
    for (; _remainingRepeats > 0; --_remainingRepeats) {
        SetOpacity(Dimmed);
        co_await Seconds(DimmedSeconds);
        SetOpacity(1);
        co_await Seconds(PeriodSeconds - DimmedSeconds);
    }
}

} // namespace Engine
