#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// A number inside a closed range, moved by a fixed step and shown as formatted text.
class ValueRange : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    struct Setup {
        float minValue = 0;
        float maxValue = 0;
        float value = 0;
        float step = 0;
        /// For Engine::Format, such as "{0:.1f} s".
        QString format;
    };

    ValueRange() : ValueRange(Setup{}) {}
    explicit ValueRange(Setup setup);

    SCENE_VALUE(Engine::TextWidget, TextValue)
    SCENE_VALUE(Engine::ButtonWidget, BtnMinus)
    SCENE_VALUE(Engine::ButtonWidget, BtnPlus)

    /// Raised by every write, whether or not it changed the value, and once when the stepper is enabled.
    Engine::Event<float>& OnValueChanged() { return onValueChanged; }

    float Value() const { return _value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Step() const { return step; }
    const QString& Format() const { return format; }

    void Set(float val);
    void SetValue(float value) { Set(value); }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetStep(float value);
    void SetFormat(const QString& value);

    void PlusOnce() { Set(_value + step); }
    void MinusOnce() { Set(_value - step); }

protected:
    void OnEnable() override { Set(_value); }

private:
    float minValue;
    float maxValue;
    float _value;
    float step;
    QString format;
    Engine::Event<float> onValueChanged;
};

} // namespace Quorvel::UI
