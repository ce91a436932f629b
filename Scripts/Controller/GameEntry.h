#pragma once

#include "framework/Event/EventComponent.h"

namespace Dunmoral::ObjectPool {
class MonoObjectPoolComponent;
}

namespace Quorvel {

/// Holds the framework's global components, which read as null before InitGameEntry and once they are destroyed.
/// Main thread only.
class GameEntry : public Engine::Component {
public:
    static Engine::WeakRef<Dunmoral::Event::EventComponent> Event;
    static Engine::WeakRef<Dunmoral::ObjectPool::MonoObjectPoolComponent> MonoPool;

    /// Adds whichever of the two is missing to this object.
    void InitGameEntry();

private:
    void OnDestroy() override;
};

} // namespace Quorvel
