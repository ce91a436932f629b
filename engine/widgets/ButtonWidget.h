#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

namespace Engine {

class ButtonWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE

public:
    Event<> OnClick;

    /// The operator's tap. A hidden or disabled button ignores it.
    Q_INVOKABLE void tap();
};

} // namespace Engine
