#include "Scripts/UI/Common/ValueRange.h"

#include "engine/core/Format.h"

namespace Quorvel::UI {

ValueRange::ValueRange(Setup setup)
    : minValue(setup.minValue), maxValue(setup.maxValue), _value(setup.value), step(setup.step),
      format(std::move(setup.format)) {
    BtnMinus.OnClick.AddListener(this, [this] { MinusOnce(); });
    BtnPlus.OnClick.AddListener(this, [this] { PlusOnce(); });
}

void ValueRange::Set(float val) {
    // Not std::clamp: the bounds may cross while they are being changed one after the other.
    _value = val < minValue ? minValue : std::min(val, maxValue);
    TextValue.SetText(Engine::Format(format, _value));
    onValueChanged.Invoke(_value);
}

void ValueRange::SetMinValue(float value) {
    minValue = value;
    Set(_value);
}

void ValueRange::SetMaxValue(float value) {
    maxValue = value;
    Set(_value);
}

void ValueRange::SetStep(float value) {
    step = value;
    Set(_value);
}

void ValueRange::SetFormat(const QString& value) {
    format = value;
    Set(_value);
}

} // namespace Quorvel::UI
