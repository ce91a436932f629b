#include "tests/support/ScriptedApp.h"

#include "engine/core/Error.h"

namespace Testing {

using Quorvel::SystemMonitor;

void ScriptedApp::SetLinked(bool linked) {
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
    if (status)
        SetLinked(true);
    SystemMonitor::systemInfo = std::move(status);
    SystemMonitor::SystemInfoUpdateAction.Invoke(SystemMonitor::systemInfo);
}

void ScriptedApp::ReportStatus(const QString& message) {
    SetLinked(true);
    Ros().systemInfo.ReceiveMessage({message});
    Frames();
}

} // namespace Testing
