#pragma once

#include "engine/scene/Component.h"
#include "framework/ObjectPool/IObjectPoolComponent.h"
#include "framework/ObjectPool/ObjectPool.h"

namespace Dunmoral::ObjectPool {

/// The scene's front to the pools of plain objects.
class ObjectPoolComponent : public Engine::Component, public IObjectPoolComponent<ObjectPool> {};

} // namespace Dunmoral::ObjectPool
