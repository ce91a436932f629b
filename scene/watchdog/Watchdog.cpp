/*
 * Creates the network monitor and two dialogs for it alone, then hands it those and the device
 * link's connections.
 */
#include "scene/watchdog/Watchdog.h"

#include "Scripts/UI/NetworkMonitor.h"

namespace Quorvel::Screens {

Watchdog::Watchdog(Engine::Scene& scene, const DeviceLink& link)
    : warning(&scene.Create<UI::ConfirmationDialog>("NetworkWarning")),
      vpnWarning(&scene.Create<UI::ConfirmationDialog>("VpnWarning")) {
    // This dialog is the monitor's yes-only one, so it has nothing to decline.
    vpnWarning->BtnNo.SetActive(false);

    auto& monitor = scene.Create<NetworkMonitor>("NetworkMonitor");
    monitor.rosManager = link.rosManager;
    monitor.droxPlugin = link.droxPlugin;
    monitor.confirmationDialog = warning;
    monitor.ConfirmationDialogYesOnly = vpnWarning;
}

} // namespace Quorvel::Screens
