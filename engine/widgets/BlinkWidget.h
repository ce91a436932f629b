#pragma once

#include "engine/tasks/TaskOwner.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// A group that draws the eye by dimming and coming back.
class BlinkWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    static constexpr double PeriodSeconds = 1;

    /// How many blinks are left, the one under way included. That one always runs to its end.
    void SetRemainingRepeats(int count);

    bool IsBlinking() const { return _blinking.IsRunning(); }

private:
    Task<> Blink();

    int _remainingRepeats = 0;
    TaskOwner _tasks;
    TaskHandle _blinking;
};

} // namespace Engine
