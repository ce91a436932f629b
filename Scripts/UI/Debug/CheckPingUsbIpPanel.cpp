#include "Scripts/UI/Debug/CheckPingUsbIpPanel.h"

#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/Usb/UsbNetTester.h"
#include "Scripts/DroxPlugin.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Test {

using Search = Engine::Scene::Search;
using Usb::UsbNetTester;

void CheckPingUsbIpPanel::OnStart() {
    if (Utils::IsIphonePlatform()) {
        panel.SetActive(false);
        _tgl_usbTest.SetActive(false);
        return;
    }
    _droxPlugin = Engine::Scene::Current().FindComponent<DroxPlugin>(Search::IncludeInactive);
    _btn_sendRequest.OnClick.AddListener(this, [this] { OnBtn_TestConnect(); });
    _btn_getGateway.OnClick.AddListener(this, [this] { OnBtn_GetGateway(); });
    window->OnTurnedOff.AddListener(this, [this] { OnWindowClosed(); });
}

void CheckPingUsbIpPanel::OnBtn_GetGateway() {
    const bool hasUsbNetwork = _droxPlugin && _droxPlugin->CheckUsbNetwork();
    Append("--------- Check Usb Network Gateway ! \n");
    if (hasUsbNetwork)
        StartTask(DelayGetGateway());
}

Engine::Task<> CheckPingUsbIpPanel::DelayGetGateway() {
    co_await Engine::Seconds(0.5);
    _startIp = _droxPlugin->GetUsbNetGateway_Directly().value_or("");
    Append("--------- Gateway: " + _startIp + "  \n");
}

void CheckPingUsbIpPanel::OnBtn_TestConnect() {
    if (UsbNetTester::IsConnected())
        return Append("usb网络检测中 \n");
    if (_startIp.isEmpty())
        return Append("GatewayIp 为空 \n");

    const auto onFound = [this](const QString& address) {
        Append("获取成功! usbIp: " + address + " \n");
        Tester().Disconnect();
    };
    Tester().StartConnect(_startIp, Guard(onFound), Guard([this](const QString& line) { Append(line + " \n"); }));
}

void CheckPingUsbIpPanel::OnWindowClosed() {
    StopAllTasks();
    if (UsbNetTester::IsConnected())
        Tester().Disconnect();
    _text_msg.SetText({});
}

void CheckPingUsbIpPanel::Append(const QString& text) {
    _text_msg.SetText(_text_msg.Text() + text);
}

UsbNetTester& CheckPingUsbIpPanel::Tester() {
    if (!usbNetTester)
        usbNetTester = Engine::Scene::Current().FindComponent<UsbNetTester>(Search::IncludeInactive);
    if (!usbNetTester)
        throw Engine::Error("The scene has no UsbNetTester.");
    return *usbNetTester;
}

} // namespace Quorvel::Test
