#pragma once

#include "framework/ObjectPool/IObjectPoolComponent.h"
#include "framework/ObjectPool/MonoObjectPool.h"

namespace Dunmoral::ObjectPool {

/// The scene's front to the pools of components.
class MonoObjectPoolComponent : public Engine::Component, public IObjectPoolComponent<MonoObjectPool> {};

} // namespace Dunmoral::ObjectPool
