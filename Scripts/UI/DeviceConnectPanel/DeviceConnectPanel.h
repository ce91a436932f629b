#pragma once

#include "Scripts/UI/DeviceConnectPanel/ConnectMethodBtn.h"
#include "engine/widgets/WindowWidget.h"

#include <map>

namespace Quorvel::UI {

/// Lets the operator choose among the connection methods that the device's profile lists.
class DeviceConnectPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::WindowWidget, window)
    /// Hidden until a method is chosen.
    SCENE_VALUE(Engine::ButtonWidget, _btn_exit)
    SCENE_REFERENCE(Quorvel::UI::ConnectMethodBtn, _btn_wifi)
    SCENE_REFERENCE(Quorvel::UI::ConnectMethodBtn, _btn_usb)
    SCENE_REFERENCE(Quorvel::UI::ConnectMethodBtn, _btn_bluetooth)

protected:
    void OnStart() override;

private:
    void OnPanelOpened();
    void SetCurConnectionMethod(Types::ConnectionMethodType methodType);
    void ShowSelection();

    std::map<Types::ConnectionMethodType, ConnectMethodBtn*> _btnDict;
    Types::ConnectionMethodType _curMethodType = Types::ConnectionMethodType::none;
};

} // namespace Quorvel::UI
