#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel {
class DroxPlugin;
}

namespace Quorvel::Usb {
class UsbNetTester;
}

namespace Quorvel::Test {

/// The debug window's USB check: asks for the phone's address on USB, and sweeps that subnet until someone answers.
class CheckPingUsbIpPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::Widget, panel)
    SCENE_VALUE(Engine::ToggleWidget, _tgl_usbTest)
    SCENE_VALUE(Engine::ButtonWidget, _btn_getGateway)
    SCENE_VALUE(Engine::ButtonWidget, _btn_sendRequest)
    SCENE_VALUE(Engine::TextWidget, _text_msg)

    /// The window that holds the panel.
    Engine::WindowWidget* window = nullptr;

    /// Looked up unless the scene sets it.
    Usb::UsbNetTester* usbNetTester = nullptr;

    void OnBtn_GetGateway();
    void OnBtn_TestConnect();

protected:
    void OnStart() override;

private:
    Engine::Task<> DelayGetGateway();
    void OnWindowClosed();
    void Append(const QString& text);
    Usb::UsbNetTester& Tester();

    DroxPlugin* _droxPlugin = nullptr;
    QString _startIp;
};

} // namespace Quorvel::Test
