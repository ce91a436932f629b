#pragma once

#include "framework/Base/References/ReferencePoolInfo.h"
#include "framework/Base/References/ReferenceType.h"

#include <vector>

namespace Dunmoral {

/// The process-wide pool of reusable objects, by concrete type. Once warm it allocates nothing. Safe for any thread.
class ReferencePool {
public:
    ReferencePool() = delete;

    /// With the strict check, a type chosen at run time is checked at every call, and a second release is an error.
    static bool EnableStrictCheck();
    static void SetEnableStrictCheck(bool enable);

    /// The number of types seen.
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

    /// Drops the idle objects and forgets the statistics. Objects on loan stay valid.
    static void ClearAll();

    /// The object that has been idle longest, or a new one. It comes back when its owner lets go of it.
    template <CreatableReference T>
    [[nodiscard]] static Pooled<T> Acquire() {
        return Pooled<T>(static_cast<T*>(Acquire(ReferenceType::Of<T>()).release()));
    }
    [[nodiscard]] static Pooled<IReference> Acquire(const ReferenceType& type);

    static void Release(Pooled<IReference> reference) { Release(reference.release()); }

    /// Takes over an object made with `new`, or let out of its Pooled. One that is idle already stays queued once.
    static void Release(IReference* reference);

    /// Creates idle objects ahead of need.
    template <CreatableReference T>
    static void Add(int count) {
        Add(ReferenceType::Of<T>(), count);
    }
    static void Add(const ReferenceType& type, int count);

    /// Drops up to `count` idle objects, the oldest first.
    template <Reference T>
    static void Remove(int count) {
        RemoveIdle(typeid(T), count);
    }
    static void Remove(const ReferenceType& type, int count);

    template <Reference T>
    static void RemoveAll() {
        RemoveAllIdle(typeid(T));
    }
    static void RemoveAll(const ReferenceType& type);

private:
    static void RemoveIdle(std::type_index type, int count);
    static void RemoveAllIdle(std::type_index type);
};

} // namespace Dunmoral
