#pragma once

#include "engine/widgets/Switchable.h"

namespace Engine {

/// A screen, a panel or a dialog. It is on or off at once; its transitions are the scene's.
class WindowWidget : public Engine::Switchable {
    Q_OBJECT
    SCENE_TYPE

public:
    // For the controls that do nothing else.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
};

} // namespace Engine
