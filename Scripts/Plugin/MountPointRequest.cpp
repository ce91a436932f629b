#include "Scripts/Plugin/MountPointRequest.h"

#include "Scripts/Common/DroxNtrip/SourceTable.h"
#include "Scripts/Common/Log.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "Scripts/UI/MountPointManager/MountPointManager.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::Plugin {
namespace {

constexpr float PatienceSeconds = 3;
constexpr float CheckPeriod = 0.1F;

} // namespace

void MountPointRequest::RunQueuedCalls() {
    if (droxUpdateMountPoint)
        droxUpdateMountPoint->RunQueuedCalls();
}

void MountPointRequest::Fetch(const Common::DroxNtrip::NtripAccount& ntripAccount) {
    mountpoints.clear();
    _isShown = false;
    if (!droxUpdateMountPoint)
        return LOG::LogErr("droxUpdateMountPoint is null");
    droxUpdateMountPoint->SetConfig(ntripAccount, std::bind_front(&DroxPlugin::Process, &_plugin), &DroxPlugin::Log, 1);
    droxUpdateMountPoint->Start();
}

void MountPointRequest::TakeSourceTable(const QString& table) {
    mountpoints = Common::DroxNtrip::ReadMountPoints(table);
    // A slow caster's table is shown before it is whole, and shown again as it grows.
    if (_isShown && !mountpoints.isEmpty() && _plugin.mountPointManager->MountPointListDialog.IsOn())
        _plugin.mountPointManager->UpdateList(mountpoints);
}

void MountPointRequest::ShowWhenFetched() {
    StopAllTasks();
    StartTask(TimerWaitMountPoint());
}

Engine::Task<> MountPointRequest::TimerWaitMountPoint() {
    for (float waited = 0; mountpoints.isEmpty() && waited < PatienceSeconds; waited += CheckPeriod) {
        LOG::PrintVariable("timeoutWaitMountPoint", waited);
        co_await Engine::Seconds(CheckPeriod);
    }
    if (mountpoints.isEmpty())
        co_return _plugin.toast->ShowMessage("Failed to fetch!", 2);
    _plugin.mountPointManager->UpdateList(mountpoints);
    _plugin.mountPointManager->MountPointListDialog.TurnOn();
    _isShown = true;
}

} // namespace Quorvel::Plugin
