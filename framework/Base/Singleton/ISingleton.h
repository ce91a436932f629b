#pragma once

namespace Dunmoral {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// Runs once, before the object becomes the instance; it must not ask for that.
    virtual void OnSingletonInit() = 0;
};

} // namespace Dunmoral
