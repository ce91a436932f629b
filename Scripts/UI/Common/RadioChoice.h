#pragma once

#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::UI {

/// Makes radio buttons of some toggles, each of which stands for a value. Declare it after them.
template <typename Value>
class RadioChoice : public Engine::Lifetime {
public:
    using Option = std::pair<Engine::ToggleWidget*, Value>;

    RadioChoice(std::initializer_list<Option> options) : _options(options) {
        std::vector<Engine::ToggleWidget*> radios;
        for (const Option& option : _options) {
            radios.push_back(option.first);
            option.first->OnTurnedOn.AddListener(this, [this, value = option.second] { OnChosen.Invoke(value); });
        }
        Engine::ToggleWidget::Group(radios);
    }

    Engine::Event<Value> OnChosen;

    /// Raises nothing. A value without a button turns them all off.
    void Show(Value shown) const {
        for (const auto& [radio, value] : _options)
            radio->SetOnWithoutNotify(value == shown);
    }

private:
    std::vector<Option> _options;
};

} // namespace Quorvel::UI
