/*
 * Polls three states once a second and warns when one of them changes for the worse. Each check
 * swaps the new state into its isXxxPre field and acts on the difference, so a lasting state does
 * not warn again. The link and mobile data share one dialog, while the VPN warning has another.
 */
#include "Scripts/UI/NetworkMonitor.h"

#include "Scripts/Common/Platform.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "engine/tasks/Waits.h"

using namespace Quorvel;

namespace {

// The dialog is shared and used again, so it is reset before it gets this warning's texts and
// listeners. Yes opens the system setting and closes the dialog, No just closes it.
void Warn(UI::ConfirmationDialog& dialog, const QString& title, const QString& message, void (*openSetting)()) {
    dialog.Reset();
    dialog.SetTitle(title);
    dialog.SetMessage(message);
    dialog.OnYes.AddListener([&dialog, openSetting] {
        openSetting();
        dialog.TurnOff();
    });
    dialog.OnNo.AddListener([&dialog] { dialog.TurnOff(); });
    dialog.TurnOn();
}

} // namespace

Engine::Task<> NetworkMonitor::TimerNetworkMonitor() {
    for (;;) {
        co_await Engine::Seconds(1);
        // A failing call into the plugin must not end the watch.
        Engine::RunLogged([this] {
            CheckLink();
            CheckMobileData();
            CheckVpn();
        });
    }
}

void NetworkMonitor::CheckLink() {
    const bool connected = rosManager->isConnected();
    // The field starts as false, so a device that was not connected from the start gives no
    // warning. The run false, true, false closes the dialog at the second value and warns at the
    // third.
    if (connected == std::exchange(isRosConnectedPre, connected))
        return;
    if (connected)
        confirmationDialog->TurnOff();
    else
        Warn(*confirmationDialog, LocaleManager::tr("设备连接已断开"),
             LocaleManager::tr("请在WIFI连接页面中选择合适的网络"), Common::Platform::OpenWifiSetting);
}

void NetworkMonitor::CheckMobileData() {
    // The stored state is left untouched while the corrections come from another source. If data
    // went off meanwhile, the warning comes at the first check after the source is External again.
    if (droxPlugin->RtcmSource() != Types::RtkRtcmSourceType::External)
        return;
    const bool enabled = droxPlugin->IsCellularEnabled(true);
    if (std::exchange(isCellularEnabledPre, enabled) && !enabled)
        Warn(*confirmationDialog, LocaleManager::tr("网络异常"), LocaleManager::tr("如需使用RTK，请开启流量"),
             Common::Platform::OpenCellularSetting);
}

void NetworkMonitor::CheckVpn() {
    const bool enabled = droxPlugin->IsVpnEnabled(false);
    // The field starts as false, so a VPN that is already on at the first check is reported.
    if (!std::exchange(isVpnEnabledPre, enabled) && enabled)
        Warn(*ConfirmationDialogYesOnly, LocaleManager::tr("网络异常"), LocaleManager::tr("请勿使用VPN"),
             Common::Platform::OpenVpnSetting);
}
