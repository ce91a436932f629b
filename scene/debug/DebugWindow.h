#pragma once

#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/InputWidget.h"
#include "scene/Windows.h"

namespace Quorvel::Screens {

/// The debug window's own controls: the manual address and topics, and the ways to the device's page and the 3D view.
class DebugWindow : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit DebugWindow(Windows& windows);

    SCENE_VALUE(Engine::InputWidget, InputServerIP)
    SCENE_VALUE(Engine::InputWidget, InputCloudTopic)
    SCENE_VALUE(Engine::InputWidget, InputOdomTopic)
    SCENE_VALUE(Engine::ButtonWidget, BtnConnectionMethodNone)
    SCENE_VALUE(Engine::ButtonWidget, BtnGotoSystemInfo)
    /// The home screen's way there needs a device, which the test cloud does not.
    SCENE_VALUE(Engine::ButtonWidget, BtnShowView)

private:
    /// `input` shows what is stored under `key` when `window` opens, and hands a changed text to `store`.
    void Bind(Engine::InputWidget& input, Engine::WindowWidget& window, const QString& key,
              void (*store)(const QString&));
};

} // namespace Quorvel::Screens
