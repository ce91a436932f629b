#pragma once

#include "Scripts/Common/Types.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ButtonWidget.h"

namespace Quorvel::UI {

/// One connection method on offer in the chooser.
class ConnectMethodBtn : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    using Callback = std::function<void(Types::ConnectionMethodType)>;

    explicit ConnectMethodBtn(Types::ConnectionMethodType type);

    const Types::ConnectionMethodType methodType;
    SCENE_VALUE(Engine::ButtonWidget, button)
    /// Shown while this is not the selected method.
    SCENE_VALUE(Engine::Widget, _mask)

    void InitView(Callback clickCallback) { onClick = std::move(clickCallback); }
    void ResetView() { SetSelected(false); }
    void SetSelected(bool selected) { _mask.SetActive(!selected); }
    /// Takes no taps for `interval` seconds, without looking disabled.
    void SetInteractionCoolDown(float interval);

private:
    void OnPointerClick();

    Callback onClick;
    Engine::TaskHandle _coolDown;
};

} // namespace Quorvel::UI
