/*
 * Fills one row with a mount point and ties its button to that entry.
 */
#include "Scripts/UI/MountPointManager/MountPointCell.h"

namespace Quorvel::UI {

void MountPointCell::ConfigureCell(const MountPointInfo& mountPointInfo) {
    TextIndex.SetText(mountPointInfo.mountPoint);
    // A row is used again for other entries; without this, a click would also apply the earlier
    // ones.
    BtnApply.OnClick.RemoveAllListeners();
    BtnApply.OnClick.AddListener(std::bind_front(mountPointInfo.applyAction, mountPointInfo.id));
}

} // namespace Quorvel::UI
