#pragma once

#include <typeindex>

namespace Dunmoral {

/// The statistics of one type in the ReferencePool, at one moment.
struct ReferencePoolInfo {
    std::type_index Type;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0; ///< Below zero when objects came back that the pool never handed out.
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;    ///< Objects that the pool has created.
    int RemoveReferenceCount = 0; ///< Idle objects that it has dropped.
};

} // namespace Dunmoral
