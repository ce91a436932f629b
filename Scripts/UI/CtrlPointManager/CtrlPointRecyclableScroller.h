#pragma once

#include "Scripts/UI/CtrlPointManager/CtrlPointCell.h"
#include "engine/widgets/RecyclableScroller.h"

namespace Quorvel::UI {

class CtrlPointRecyclableScroller : public Engine::RecyclableScroller<CtrlPointCell, CtrlPointInfo> {
public:
    explicit CtrlPointRecyclableScroller(Engine::ListWidget& list) : RecyclableScroller(list, &ctrlPointInfos) {}

    /// By rising id.
    std::vector<CtrlPointInfo> ctrlPointInfos;
};

} // namespace Quorvel::UI
