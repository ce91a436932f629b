/*
 * Joins the account rows to the entries that they show.
 */
#pragma once

#include "Scripts/UI/NtripAccountManager/NtripAccountCell.h"
#include "engine/widgets/RecyclableScroller.h"

namespace Quorvel::UI {

class NtripAccountRecyclableScroller : public Engine::RecyclableScroller<NtripAccountCell, NtripAccountInfo> {
public:
    // Takes just the address, as the vector is constructed after the base; refill it in place,
    // then call Reload.
    explicit NtripAccountRecyclableScroller(Engine::ListWidget& list) : RecyclableScroller(list, &ntripAccountInfos) {}

    std::vector<NtripAccountInfo> ntripAccountInfos;
};

} // namespace Quorvel::UI
