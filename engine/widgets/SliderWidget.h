/*
 * Keeps a value within 0 and a fixed maximum and offers it as a fraction for drawing.
 */
#pragma once

#include "engine/widgets/Widget.h"

#include <algorithm>

namespace Engine {

/// A bar that shows a value from 0 to its maximum.
class SliderWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(float value READ Value NOTIFY valueChanged)
    Q_PROPERTY(float fraction READ Fraction NOTIFY valueChanged)

public:
    // The maximum must be above 0, as SetValue clamps to it and Fraction divides by it.
    explicit SliderWidget(float maxValue = 100) : _maxValue(maxValue) {}

    float Value() const { return _value; }
    // With a maximum of 100, 150 is stored as 100.
    void SetValue(float value) { Change(_value, std::clamp(value, 0.0F, _maxValue), &SliderWidget::valueChanged); }
    float Fraction() const { return _value / _maxValue; }

Q_SIGNALS:
    void valueChanged();

private:
    float _maxValue;
    float _value = 0;
};

} // namespace Engine
