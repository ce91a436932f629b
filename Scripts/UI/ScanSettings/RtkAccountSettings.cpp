/*
 * Moves the RTK account between the stored form, the panel's inputs and whichever side logs in
 * with it. The account and frame types live in the global settings, and RTK counts as on while the
 * account type is not None. Syncing asks for the scanner's correction source, then sends the
 * scanner either the account or a clearing request, and stops or restarts the phone's client to
 * match. Outcomes reach the operator as toasts, except that clearing the scanner's account for
 * another source is only logged.
 */
#include "Scripts/UI/ScanSettings/RtkAccountSettings.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/Common/Log.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/RecordPanel.h"

namespace Quorvel::UI {
namespace {

using Common::DroxNtrip::NtripAccount;
using Types::RtkAccountType;
using Source = Types::RtkRtcmSourceType;

// What the scanner's modem reports in place of a strength.
constexpr int ModemFault = -1;
constexpr int NoSimCard = 98;
constexpr int NoSignal = 99;
constexpr int NoNetwork = 100;

/// The phone does not tell its strength, only whether its data is on.
constexpr int PhoneStrength = 30;

bool IsRtkOn() {
    return Settings::rtkAccountType != RtkAccountType::None;
}

/// A number that names nothing, such as the frame of the disabled element, changes nothing.
template <typename Enum>
void TakeStored(Enum& setting, std::optional<int> stored) {
    // A missing value and a number outside the enum both leave the setting as it was.
    if (stored)
        setting = Common::ToEnum<Enum>(*stored).value_or(setting);
}

// Only a missing value keeps the input's text; a stored empty string clears it.
void TakeStored(Engine::InputWidget& input, const std::optional<QString>& stored) {
    if (stored)
        input.SetText(*stored);
}

// Any number without a case of its own is shown as a strength, so 30 appears as the figure 30
// while 99 appears as no signal.
QString SignalText(int strength) {
    switch (strength) {
    case NoSimCard: return LocaleManager::tr("无SIM卡");
    case NoSignal: return LocaleManager::tr("无4G信号");
    case NoNetwork: return LocaleManager::tr("无4G网络连接");
    case ModemFault: return LocaleManager::tr("4G模块异常");
    default: return Engine::Format(LocaleManager::tr("4G信号强度：{0}"), strength);
    }
}

} // namespace

void RtkAccountSettings::Show(const SavedAccount& saved) {
    // The settings are taken first, since the toggle and the radio buttons below are set from
    // them.
    TakeStored(Settings::rtkAccountType, saved.rtkAccountType);
    TakeStored(Settings::rtkFrameType, saved.rtkFrameType);
    // Set without notifying, so that showing a stored account does not pass for the operator
    // switching RTK.
    ToggleRtkEnable.SetOnWithoutNotify(IsRtkOn());
    accountType.Show(Settings::rtkAccountType);
    frameType.Show(Settings::rtkFrameType);

    TakeStored(InputFieldNtripAccount, saved.account);
    TakeStored(InputFieldNtripPassword, saved.password);
    TakeStored(InputFieldNtripIp, saved.ip);
    TakeStored(InputFieldNtripPort, saved.port);
    TakeStored(InputFieldNtripMountPoint, saved.mountPoint);
}

void RtkAccountSettings::CompletePassword(const SavedAccount& saved) {
    // Account and server must both still match, or a password that arrives late would end up
    // beside another login. One already typed is never replaced.
    if (InputFieldNtripPassword.Text().isEmpty() && saved.account == InputFieldNtripAccount.Text() &&
        saved.ip == InputFieldNtripIp.Text())
        TakeStored(InputFieldNtripPassword, saved.password);
}

std::optional<RtkAccountSettings::SavedAccount> RtkAccountSettings::Entered() const {
    if (!IsRtkOn())
        return SavedAccount::Disabled();
    // A null QString equals an empty one, so this finds any input left blank.
    if (Parameters().contains(QString()))
        return std::nullopt;
    return SavedAccount{.rtkAccountType = static_cast<int>(Settings::rtkAccountType),
                        .rtkFrameType = static_cast<int>(Settings::rtkFrameType),
                        .account = InputFieldNtripAccount.Text(),
                        .password = InputFieldNtripPassword.Text(),
                        .ip = InputFieldNtripIp.Text(),
                        .port = InputFieldNtripPort.Text(),
                        .mountPoint = InputFieldNtripMountPoint.Text()};
}

void RtkAccountSettings::HideAccountTypeByLocale() {
    const bool offersProviders = LocaleManager::GetActualLocaleType() == ActualLocaleType::ChineseSimplified;
    AccountType.SetActive(offersProviders);
    // A radio button that is still on from before would raise nothing.
    accountType.Show(Settings::rtkAccountType);
    // Without the providers the choice is forced to Custom. With them, a choice made while RTK is
    // on stays, and Qianxun is preselected only when RTK is off.
    if (!offersProviders)
        RadioCustom.TurnOn();
    else if (!IsRtkOn())
        RadioQianxun.TurnOn();
}

void RtkAccountSettings::Sync() {
    const auto rtcmSource = _panel.droxPlugin->RtcmSource();
    if (!rtcmSource)
        return _panel.ShowToast(LocaleManager::tr("设备断连，请连接设备"));
    LOG_VARIABLE(rtcmSource);
    if (rtcmSource == Source::Forbidden)
        return _panel.ShowToast(LocaleManager::tr("非法区域，禁用RTK！"));

    // The scanner gets the real account only when it is the source itself, so that scanner and
    // phone do not both log in. The task is not awaited, and the phone's client is switched
    // without waiting for the scanner's reply.
    StartTask(SendAccount(rtcmSource == Source::Internal));
    // With RTK off the phone's client stops whatever the source. With RTK on, Internal stops it,
    // External restarts it, and another source leaves it as it is.
    if (!IsRtkOn() || rtcmSource == Source::Internal)
        _panel.droxPlugin->StopDroxNtrip();
    else if (rtcmSource == Source::External)
        RestartPhoneClient();
}

void RtkAccountSettings::FetchMountPoints() const {
    if (InputFieldNtripIp.Text().isEmpty())
        return _panel.ShowToast(LocaleManager::tr("请输入服务器！"));
    if (InputFieldNtripPort.Text().isEmpty())
        return _panel.ShowToast(LocaleManager::tr("请输入端口！"));
    if (!_panel.droxPlugin->IsCellularEnabled(true))
        return _panel.ShowToast(LocaleManager::tr("请开启流量！"));

    // Account and password are not needed for this request. A port that is not a number becomes 0.
    _panel.droxPlugin->AutoGetMountPoint({.ip = InputFieldNtripIp.Text(),
                                          .port = InputFieldNtripPort.Text().toInt(),
                                          .mount_point = NtripAccount::SourceTableMountPoint});
    _panel.droxPlugin->ShowMountPointManager();
}

void RtkAccountSettings::ShowSignal() const {
    if (!SystemMonitor::systemInfo)
        return _panel.ShowToast(LocaleManager::tr("设备断连，请连接设备"));
    const auto& rtk = SystemMonitor::systemInfo->rtk.rtkData;
    // With the phone as source, its data switch stands in for a strength: on gives 30, off gives
    // -1, which reads as a module fault.
    if (static_cast<Source>(rtk.rtcmSource) == Source::External)
        _panel.ShowToast(SignalText(_panel.droxPlugin->IsCellularEnabled(true) ? PhoneStrength : ModemFault));
    else
        _panel.ShowToast(SignalText(rtk.signalStrength));
}

// The order is part of the request, and the placeholder names in SendAccount follow it too.
// Entered also relies on all five inputs being listed here.
QStringList RtkAccountSettings::Parameters() const {
    return {InputFieldNtripIp.Text(), InputFieldNtripPort.Text(), InputFieldNtripAccount.Text(),
            InputFieldNtripPassword.Text(), InputFieldNtripMountPoint.Text()};
}

Engine::Task<> RtkAccountSettings::SendAccount(bool scannerLogsIn) {
    // Read once before the wait, so that the message matches what was sent even if the setting
    // changes before the reply.
    const bool isOn = IsRtkOn();
    // The parameters' names in place of their values clear the scanner's own account.
    static const QStringList noAccount{"ip", "port", "account", "password", "mount_point"};
    const Engine::Json body{{"account_type", "ntrip"},
                            {"parameters", isOn && scannerLogsIn ? Parameters() : noAccount}};

    auto call = Common::PostEnvelope(DeviceApi::Url(DeviceApi::SetRtkAccount), Engine::ToCompactText(body));
    const auto reply = co_await call;
    const bool ok = reply && reply->Succeeded();
    // When the scanner is not the one to log in, this request only clears its account, and the
    // result is logged without a toast.
    if (!scannerLogsIn)
        LOG::LogWarn(ok ? "设备内RTK账号禁用成功！" : "设备内RTK账号禁用失败！");
    else if (isOn)
        _panel.ShowToast(ok ? LocaleManager::tr("RTK账号配置成功！") : LocaleManager::tr("RTK账号配置失败！"));
    else
        _panel.ShowToast(ok ? LocaleManager::tr("RTK账号禁用成功！") : LocaleManager::tr("RTK账号禁用失败！"));
}

void RtkAccountSettings::RestartPhoneClient() const {
    // By now Sync has already started clearing the scanner's account, and with the phone's data
    // off the client is not restarted.
    if (!_panel.droxPlugin->IsCellularEnabled(true))
        return _panel.ShowToast(LocaleManager::tr("请开启流量！"));
    _panel.droxPlugin->RestartDroxNtrip();
    _panel.ShowToast(LocaleManager::tr("RTK数据请求中！"));
    LOG::LogWarn("成功启用本地4G作为RTCM源！");
}

} // namespace Quorvel::UI
