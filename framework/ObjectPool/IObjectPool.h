#pragma once

#include <functional>

namespace Dunmoral::ObjectPool {

/// A pool whose objects travel in a `THandle`, which says who owns them while they are out.
template <typename THandle>
class IObjectPool {
public:
    using Handle = THandle;
    using CreateMethod = std::function<Handle()>;

    virtual ~IObjectPool() = default;

    virtual int CurrentCacheCount() const = 0;
    virtual int MaxCacheCount() const = 0;

    /// Discards the surplus, newest first. A maximum of zero or less discards nothing now, and all that comes later.
    virtual void SetMaxCacheCount(int count) = 0;

    virtual void CreateBy(CreateMethod createMethod) = 0;

    /// The object that was recycled last, or a new one.
    [[nodiscard]] virtual Handle Allocate() = 0;

    /// Keeps the object if there is room, and discards it if not. False for none, and for one recycled already.
    virtual bool Recycle(Handle object) = 0;

    /// Discards the cached objects, and makes the pool as new.
    virtual void Release() = 0;
};

} // namespace Dunmoral::ObjectPool
