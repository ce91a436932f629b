#pragma once

#include "engine/scene/Scene.h"
#include "framework/Common/TypeName.h"
#include "framework/ObjectPool/BasicObjectPool.h"
#include "framework/ObjectPool/IPoolable.h"

namespace Dunmoral::ObjectPool {

/// The pool of components T, each on a scene object of its own. The scene owns them throughout.
template <std::derived_from<IPoolable> T>
requires std::derived_from<T, Engine::Component>
class MonoObjectPool final : public BasicObjectPool<MonoObjectPool<T>, Engine::WeakRef<T>> {
    friend BasicObjectPool<MonoObjectPool, Engine::WeakRef<T>>;

    MonoObjectPool() = default;

    Engine::WeakRef<T> Create() override {
        if constexpr (std::default_initializable<T>)
            return &Engine::Scene::Current().Create<T>(PlainTypeName(typeid(T)));
        else
            return nullptr;
    }

    void Discard(Engine::WeakRef<T> component) override { component->Object().Destroy(); }
};

} // namespace Dunmoral::ObjectPool
