#pragma once

namespace Dunmoral {

class ISinglePoolObject {
public:
    virtual ~ISinglePoolObject() = default;

    virtual void OnRecycle() = 0;
};

/// A pool that knows what it has handed out.
template <typename T>
class ISinglePool {
public:
    virtual ~ISinglePool() = default;

    virtual T Allocate() = 0;
    virtual bool Recycle(T object) = 0;
};

} // namespace Dunmoral
