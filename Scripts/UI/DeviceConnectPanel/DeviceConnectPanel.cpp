#include "Scripts/UI/DeviceConnectPanel/DeviceConnectPanel.h"

#include "Scripts/Common/Enum.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Settings.h"

namespace Quorvel::UI {

using Types::ConnectionMethodType;

void DeviceConnectPanel::OnStart() {
    for (ConnectMethodBtn* button : {_btn_wifi, _btn_usb, _btn_bluetooth}) {
        _btnDict[button->methodType] = button;
        button->InitView([this](ConnectionMethodType type) { SetCurConnectionMethod(type); });
    }
    window.OnTurnedOn.AddListener(this, [this] { OnPanelOpened(); });
}

void DeviceConnectPanel::OnPanelOpened() {
    _curMethodType = Settings::CurConnectionMethodType;
    for (const auto& [type, method] : _btnDict)
        method->button.SetActive(
            std::ranges::count(Settings::connectionMethodList, type, Utils::ParseConnectionMethod));
    ShowSelection();
}

void DeviceConnectPanel::SetCurConnectionMethod(ConnectionMethodType methodType) {
    if (methodType == ConnectionMethodType::none || methodType == _curMethodType)
        return;
    _curMethodType = methodType;
    ShowSelection();
    for (const auto& [type, method] : _btnDict)
        method->SetInteractionCoolDown(1);
    Settings::DeviceConnectionMethodChange(Common::EnumName(methodType));
}

void DeviceConnectPanel::ShowSelection() {
    for (const auto& [type, method] : _btnDict)
        method->SetSelected(type == _curMethodType);
    _btn_exit.SetActive(_curMethodType != ConnectionMethodType::none);
}

} // namespace Quorvel::UI
