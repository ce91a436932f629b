/*
 * Puts the framework's event and pool components on whichever object is initialised first,
 * publishes them through static weak references, and resets the framework's static state when the
 * object that holds the event component is destroyed.
 */
#include "Scripts/Controller/GameEntry.h"

#include "framework/Common/StaticState.h"
#include "framework/ObjectPool/MonoObjectPoolComponent.h"

namespace Quorvel {

using Dunmoral::Event::EventComponent;
using Dunmoral::ObjectPool::MonoObjectPoolComponent;

Engine::WeakRef<EventComponent> GameEntry::Event;
Engine::WeakRef<MonoObjectPoolComponent> GameEntry::MonoPool;

void GameEntry::InitGameEntry() {
    // Each component is checked alone, so a second call adds only what has gone since.
    if (!Event)
        Event = &Object().AddComponent<EventComponent>();
    if (!MonoPool)
        MonoPool = &Object().AddComponent<MonoObjectPoolComponent>();
}

void GameEntry::OnDestroy() {
    // A spare holder takes nothing with it.
    if (!Event || &Event->Object() == &Object())
        Dunmoral::StaticState::ResetAll();
}

} // namespace Quorvel
