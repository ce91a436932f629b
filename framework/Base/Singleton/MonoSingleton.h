#pragma once

#include "framework/Base/Singleton/SingletonCreator.h"

namespace Dunmoral {

/// The base of a component T that has one instance, found in the scene or added to it on first use. Main thread only.
template <typename T>
class MonoSingleton : public Engine::Component, public ISingleton {
public:
    static T& Instance() {
        if (!_instance)
            _instance = &SingletonCreator::CreateMonoSingleton<T>();
        return *_instance;
    }

    /// Destroys the scene object.
    virtual void Dispose() { Object().Destroy(); }

    void OnSingletonInit() override {}

protected:
    void OnDestroy() override {
        if (_instance.Get() == this)
            _instance = {};
    }

private:
    static inline Engine::WeakRef<T> _instance;
};

} // namespace Dunmoral
