/*
 * Joins the mount-point rows to the entries that they show.
 */
#pragma once

#include "Scripts/UI/MountPointManager/MountPointCell.h"
#include "engine/widgets/RecyclableScroller.h"

namespace Quorvel::UI {

class MountPointRecyclableScroller : public Engine::RecyclableScroller<MountPointCell, MountPointInfo> {
public:
    // Just the address is passed on, as the vector is constructed after the base. Refill the
    // vector in place, then call Reload.
    explicit MountPointRecyclableScroller(Engine::ListWidget& list) : RecyclableScroller(list, &mountPointInfos) {}

    std::vector<MountPointInfo> mountPointInfos;
};

} // namespace Quorvel::UI
