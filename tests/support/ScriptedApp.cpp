/*
 * Plays the device for the whole app by driving the scripted link and writing the monitored status
 * directly. Bringing the link up takes frames, because the app itself has to connect and open its
 * topics.
 */
#include "tests/support/ScriptedApp.h"

#include "Scripts/Controller/Usb/UsbNetController.h"
#include "engine/core/Error.h"

namespace Testing {

using Quorvel::SystemMonitor;

ScriptedApp::ScriptedApp() : TestApp(Network::Scripted) {
    // USB discovery on Android does open a socket. It must not find a simulator that someone is running.
    constexpr int DiscardPort = 9;
    Quorvel::Usb::UsbNetController::Instance()->ports = {.local = 0, .server = DiscardPort};
}

void ScriptedApp::SetLinked(bool linked) {
    // Set before the close, so that an attempt to reconnect is left hanging.
    Link().accepting = linked;
    if (!linked) {
        Link().Close();
        return;
    }
    for (int frames = 0; !IsLinked(); ++frames) {
        if (frames == 600)
            throw Engine::Error("The link does not come up. Has the scene started, and has it an address?");
        Frames();
    }
}

void ScriptedApp::SetStatus(std::optional<Quorvel::Common::SystemInfo> status) {
    // An empty status leaves the link as it is.
    if (status)
        SetLinked(true);
    // Stored before the announcement, so listeners that read the static value find the new one.
    SystemMonitor::systemInfo = std::move(status);
    SystemMonitor::SystemInfoUpdateAction.Invoke(SystemMonitor::systemInfo);
}

void ScriptedApp::ReportStatus(const QString& message) {
    SetLinked(true);
    Ros().systemInfo.ReceiveMessage({message});
    Frames();
}

} // namespace Testing
