#pragma once

namespace Dunmoral::ObjectPool {

class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Kept by the pool, as its guard against recycling an object twice.
    bool IsRecycled() const { return _isRecycled; }
    void SetIsRecycled(bool recycled) { _isRecycled = recycled; }

    /// Runs as the object comes back, whether or not the pool has room for it.
    virtual void OnRecycled() = 0;

private:
    bool _isRecycled = false;
};

} // namespace Dunmoral::ObjectPool
