#pragma once

#include "engine/widgets/Switchable.h"

#include <vector>

namespace Engine {

/// A switch, a check box or, in a group, a radio button.
class ToggleWidget : public Engine::Switchable {
    Q_OBJECT
    SCENE_TYPE

public:
    /// Makes radio buttons of `toggles`: turning one on first turns the others off.
    static void Group(const std::vector<ToggleWidget*>& toggles);

    /// The operator's tap. It does not turn a radio button off; a hidden or disabled toggle ignores it.
    Q_INVOKABLE void tap();

protected:
    void BeforeTurningOn(bool notify) override;

private:
    std::vector<WeakRef<ToggleWidget>> _group;
};

} // namespace Engine
