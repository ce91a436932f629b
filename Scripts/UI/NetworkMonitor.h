#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {
class DroxPlugin;
}

namespace Quorvel::ROS {
class RosManager;
}

namespace Quorvel::UI {
class ConfirmationDialog;
}

/// Warns, once each time, when the link to the device is lost, when mobile data goes off while the corrections need
/// it, and when a VPN comes on.
class NetworkMonitor : public Engine::Component {
public:
    Quorvel::ROS::RosManager* rosManager = nullptr;
    Quorvel::DroxPlugin* droxPlugin = nullptr;
    Quorvel::UI::ConfirmationDialog* confirmationDialog = nullptr;
    Quorvel::UI::ConfirmationDialog* ConfirmationDialogYesOnly = nullptr;

protected:
    void OnStart() override { StartTask(TimerNetworkMonitor()); }

private:
    Engine::Task<> TimerNetworkMonitor();
    void CheckLink();
    void CheckMobileData();
    void CheckVpn();

    bool isRosConnectedPre = false;
    bool isCellularEnabledPre = true;
    bool isVpnEnabledPre = false;
};
