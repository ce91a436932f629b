#include "Scripts/UI/Home/ConnectionDisplay.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Platform.h"
#include "Scripts/Common/StatusTables.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/Common/DevicePicture.h"
#include "Scripts/UI/HMS/HmsManager.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {
namespace {

using Types::ConnectionMethodType;

QString Reminder(ConnectionMethodType method) {
    switch (method) {
    case ConnectionMethodType::wifi: return LocaleManager::tr("通过wifi连接设备");
    case ConnectionMethodType::usb: return LocaleManager::tr("通过usb连接设备");
    case ConnectionMethodType::bluetooth: return LocaleManager::tr("通过蓝牙连接设备");
    case ConnectionMethodType::none: break;
    }
    return LocaleManager::tr("TextConntionReminder");
}

} // namespace

void ConnectionDisplay::InitDeviceConnectionViews() {
    ResetDeviceConnectionViews();
    if (!Settings::OnlyWifiConnected && Settings::connectionMethod == "usb")
        Settings::ConnectDeviceByUsb(1.0);
}

void ConnectionDisplay::ResetDeviceConnectionViews() {
    BtnConnectMethod.SetActive(!Settings::OnlyWifiConnected);
    if (Settings::OnlyWifiConnected) {
        LOG::Log("Only Wifi Connection Type");
        SetConnectAction(Common::Platform::OpenWifiSetting);
        return;
    }

    LOG::Log("Multi Connection Type");
    BtnConnectMethod.OnClick.RemoveListeners(this);
    BtnConnectMethod.OnClick.AddListener(this, [this] { _links.deviceConnectPanel.TurnOn(); });
    if (Settings::connectionMethod.isEmpty()) {
        _links.deviceConnectPanel.TurnOn();
    } else if (Settings::CurConnectionMethodType != ConnectionMethodType::usb) {
        SetConnectAction([] {
            if (Settings::connectionMethod == "wifi")
                Common::Platform::OpenWifiSetting();
        });
    }
}

void ConnectionDisplay::OnConnectionMethodChange(const QString& method) {
    const ConnectionMethodType type = Utils::ParseConnectionMethod(method);
    ShowMethod(type);
    if (type == ConnectionMethodType::wifi)
        SetConnectAction(Common::Platform::OpenWifiSetting);
    else if (type != ConnectionMethodType::none)
        SetConnectAction({});
}

void ConnectionDisplay::SetConnectAction(const std::function<void()>& action) {
    BtnConnect.OnClick.RemoveListeners(this);
    if (action)
        BtnConnect.OnClick.AddListener(this, action);
}

void ConnectionDisplay::Update() {
    isConnectedCur = _links.rosManager.isConnected();
    if (firstTime || isConnectedCur != isConnectedPre) {
        DrawConnection();
        firstTime = false;
        isConnectedPre = isConnectedCur;
    }
    UpdateDeviceModel();
    WriteTexts();
    FollowRecordState();
}

void ConnectionDisplay::WriteTexts() {
    UpdateHmsBtnStatus();
    ShowMethod(Settings::CurConnectionMethodType);
}

void ConnectionDisplay::DrawConnection() {
    using Color = Types::ImageConnectStatusColor;
    ImageConnectStatus.SetColor(isConnectedCur ? Color::Green : Color::Red);
    ImageBtnConnect.SetActive(isConnectedCur);
    ImageConntionReminder.SetActive(!isConnectedCur);
    TextConntionReminder.SetActive(!isConnectedCur);
    ImageBtnRecord.SetSprite(isConnectedCur ? SpriteBtnRecordConnected : SpriteBtnRecordNotConnected);
    TextBtnRecordConnected.SetActive(isConnectedCur);
    TextBtnRecordNotConnected.SetActive(!isConnectedCur);
    BtnHms.SetShown(isConnectedCur);
}

void ConnectionDisplay::UpdateDeviceModel() {
    if (Settings::deviceModel == deviceModelPre && !TextDeviceName.Markup().isEmpty())
        return;
    TextDeviceName.SetText(Settings::deviceName);
    ShowDevicePicture(ImageScanner);
    deviceModelPre = Settings::deviceModel;
}

void ConnectionDisplay::UpdateHmsBtnStatus() {
    BtnHms.SetActive(Settings::HmsActive);
    if (!Settings::HmsActive)
        return;
    const bool healthy = HmsManager::Instance()->HmsTotalStatus;
    ImageBtnHms.SetSprite(healthy ? "health" : "warning");
    ImageBtnHms.SetColor(healthy ? Types::ImageBatteryStatusColor::Green : Types::ImageBatteryStatusColor::Red);
    TextBtnHms.SetText(healthy ? LocaleManager::tr("Hms正常") : LocaleManager::tr("Hms异常"));
}

void ConnectionDisplay::ShowMethod(ConnectionMethodType method) {
    const QString sprite = method == ConnectionMethodType::none ? "link" : Common::EnumName(method);
    ImageBtnConnect.SetSprite(sprite);
    ImageConntionReminder.SetSprite(sprite);
    TextConntionReminder.SetText(Reminder(method));
}

void ConnectionDisplay::FollowRecordState() {
    if (WorkingProjectMonitor::CurStateRecordType == preRecordStyate)
        return;
    preRecordStyate = WorkingProjectMonitor::CurStateRecordType;
    // A change of method would cut the link in the middle of a scan.
    if (_links.rosManager.isConnected())
        BtnConnectMethod.SetShown(preRecordStyate <= Types::StateRecordType::StateReady);
}

} // namespace Quorvel::UI
