#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

/// A message that goes away by itself.
class Toast : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::TextWidget, TextMessage)
    SCENE_VALUE(Engine::WindowWidget, window)

    /// Replaces the message, which then stays for its own `keepTime` seconds.
    void ShowMessage(const QString& toast_msg, float keepTime);

private:
    Engine::Task<> TimerHide(float keepTime);

    Engine::TaskHandle timer;
};

} // namespace Quorvel::UI
