#pragma once

#include "Scripts/Common/DroxNtrip/IDroxNtrip.h"
#include "engine/tasks/TaskOwner.h"

#include <QStringList>

namespace Quorvel {
class DroxPlugin;
}

namespace Quorvel::Plugin {

/// Fetches a caster's mount points for the picker, with a client of its own so that the corrections flow on.
class MountPointRequest : private Engine::TaskOwner {
public:
    explicit MountPointRequest(DroxPlugin& plugin) : _plugin(plugin) {}

    void SetUp(std::unique_ptr<Common::DroxNtrip::IDroxNtrip> client) { droxUpdateMountPoint = std::move(client); }
    void RunQueuedCalls();

    void Fetch(const Common::DroxNtrip::NtripAccount& ntripAccount);
    void TakeSourceTable(const QString& table);

    /// Opens the picker once there are mount points, or says so when none come in time.
    void ShowWhenFetched();

private:
    Engine::Task<> TimerWaitMountPoint();

    DroxPlugin& _plugin;
    std::unique_ptr<Common::DroxNtrip::IDroxNtrip> droxUpdateMountPoint;
    QStringList mountpoints;
    bool _isShown = false; ///< The picker shows what this request fetched.
};

} // namespace Quorvel::Plugin
