#pragma once

#include "engine/scene/Scene.h"
#include "framework/Base/Singleton/ISingleton.h"
#include "framework/Common/TypeName.h"

#include <memory>

namespace Dunmoral {

/// Makes singletons. A plain one hides its constructor and names this class as its friend.
class SingletonCreator {
public:
    SingletonCreator() = delete;

    template <typename T>
    static std::unique_ptr<T> CreateSingleObject() {
        static_assert(!std::is_default_constructible_v<T>, "Non-Public Constructor() not found! in T");
        return std::unique_ptr<T>(new T());
    }

    template <std::derived_from<ISingleton> T>
    static std::unique_ptr<T> CreateSingle() {
        auto singleton = CreateSingleObject<T>();
        Init(*singleton);
        return singleton;
    }

    /// The active T of the scene, or else a new one on an object named after it.
    template <std::derived_from<ISingleton> T>
    requires std::derived_from<T, Engine::Component>
    static T& CreateMonoSingleton() {
        Engine::Scene& scene = Engine::Scene::Current();
        T* placed = scene.FindComponent<T>();
        T& singleton = placed ? *placed : scene.Create<T>(PlainTypeName(typeid(T)));
        Init(singleton);
        return singleton;
    }

private:
    /// Through the interface, so that a class may keep its override private.
    static void Init(ISingleton& singleton) { singleton.OnSingletonInit(); }
};

} // namespace Dunmoral
