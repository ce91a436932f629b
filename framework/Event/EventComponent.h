/*
 * Passes each call straight on to the one event manager that it owns, and keeps no other state.
 * The manager is held as an IEventManager, so its Update and Shutdown, which that interface lacks,
 * cannot be reached from here.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/Event/IEventManager.h"

namespace Dunmoral::Event {

/// The scene's front to an EventManager. It has no frame step, so only FireNow reaches a handler.
class EventComponent : public Engine::Component {
public:
    EventComponent();

    int EventHandlerCount() const { return _eventManager->EventHandlerCount(); }
    int EventCount() const { return _eventManager->EventCount(); }
    int Count(int id) const { return _eventManager->Count(id); }
    bool Check(int id, const GameEventHandler& handler) const { return _eventManager->Check(id, handler); }
    void Subscribe(int id, GameEventHandler handler) { _eventManager->Subscribe(id, std::move(handler)); }
    void Unsubscribe(int id, const GameEventHandler& handler) { _eventManager->Unsubscribe(id, handler); }
    void SetDefaultHandler(GameEventHandler handler) { _eventManager->SetDefaultHandler(std::move(handler)); }
    void Fire(Sender sender, Pooled<GameEventArgs> e) { _eventManager->Fire(std::move(sender), std::move(e)); }
    void FireNow(const Sender& sender, Pooled<GameEventArgs> e) { _eventManager->FireNow(sender, std::move(e)); }

private:
    // Const, so the manager set by the constructor stays for the component's whole life; the
    // methods above rely on that and use it without a null check.
    const std::unique_ptr<IEventManager> _eventManager;
};

} // namespace Dunmoral::Event
