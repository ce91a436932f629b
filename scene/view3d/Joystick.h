#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

#include <QVector2D>

namespace Quorvel::Screens {

/// A stick on the screen. While it is held it reports its value in every frame, whether or not the thumb moves.
class Joystick : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::Widget, widget)

    Engine::Event<> OnDown;
    Engine::Event<> OnUp;
    /// From -1 to 1 on either axis, with y upwards; zero near the middle.
    Engine::Event<QVector2D> OnSetValue;

    Q_INVOKABLE void hold(float x, float y);
    Q_INVOKABLE void release();

protected:
    void OnFrame() override;

private:
    bool _held = false;
    QVector2D _value;
};

} // namespace Quorvel::Screens
