#pragma once

#include "framework/Base/Singleton/SingletonCreator.h"
#include "framework/Common/StaticState.h"

#include <mutex>

namespace Dunmoral {

/// The base of a plain class T that has one instance, made on first use from any thread.
template <typename T>
class Singleton : public ISingleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Shared, so that Dispose leaves the object to those who still hold it.
    static std::shared_ptr<T> Instance() {
        const std::scoped_lock lock(_lock);
        if (!_instance) {
            _instance = SingletonCreator::CreateSingle<T>();
            StaticState::Track(Forget);
        }
        return _instance;
    }

    /// The next Instance is a new one.
    virtual void Dispose() { Forget(); }

    void OnSingletonInit() override {}

protected:
    Singleton() = default;

private:
    static void Forget() {
        std::shared_ptr<T> last; // Its destructor runs after the lock.
        const std::scoped_lock lock(_lock);
        last.swap(_instance);
    }

    static inline std::mutex _lock;
    static inline std::shared_ptr<T> _instance;
};

} // namespace Dunmoral
