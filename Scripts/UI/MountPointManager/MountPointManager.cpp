/*
 * Builds the rows from the names and writes the chosen name into the input field.
 */
#include "Scripts/UI/MountPointManager/MountPointManager.h"

namespace Quorvel::UI {

void MountPointManager::UpdateList(const QStringList& mountPoints) {
    auto& infos = mountPointRecyclableScroller.mountPointInfos;
    infos.clear();
    // The id is the position in mountPointInfos, by which Apply finds the name again.
    for (int id = 0; id < mountPoints.size(); ++id)
        infos.push_back({id, mountPoints[id], Guard([this](int chosen) { Apply(chosen); })});
    mountPointRecyclableScroller.Reload();
}

void MountPointManager::Apply(int id) {
    // The field is an optional reference; the dialog closes without it too.
    if (InputFieldNtripMountPoint)
        InputFieldNtripMountPoint->SetText(mountPointRecyclableScroller.mountPointInfos.at(id).mountPoint);
    MountPointListDialog.TurnOff();
}

} // namespace Quorvel::UI
