/*
 * Forwards the app's event calls to one EventPool, whose mode is fixed when the manager is made.
 * Code that publishes or subscribes can work through IEventManager. Update and Shutdown are not
 * part of that interface, so they need the concrete class.
 */
#pragma once

#include "framework/Base/EventPool/EventPool.h"
#include "framework/Event/IEventManager.h"

namespace Dunmoral::Event {

/// The app's events: each may have any number of different handlers, or none.
class EventManager final : public IEventManager {
public:
    static constexpr int Priority = 7;

    int EventHandlerCount() const override { return _eventPool.EventHandlerCount(); }
    int EventCount() const override { return _eventPool.EventCount(); }
    int Count(int id) const override { return _eventPool.Count(id); }
    bool Check(int id, const GameEventHandler& handler) const override { return _eventPool.Check(id, handler); }
    void Subscribe(int id, GameEventHandler handler) override { _eventPool.Subscribe(id, std::move(handler)); }
    void Unsubscribe(int id, const GameEventHandler& handler) override { _eventPool.Unsubscribe(id, handler); }
    void SetDefaultHandler(GameEventHandler handler) override { _eventPool.SetDefaultHandler(std::move(handler)); }
    void Fire(Sender sender, Pooled<GameEventArgs> e) override { _eventPool.Fire(std::move(sender), std::move(e)); }
    void FireNow(const Sender& sender, Pooled<GameEventArgs> e) override { _eventPool.FireNow(sender, std::move(e)); }

    // Queued events wait for this call, so whoever holds the concrete manager decides when the
    // handlers of a Fire run. Both time steps go to the pool unchanged.
    void Update(float elapseSeconds, float realElapseSeconds) { _eventPool.Update(elapseSeconds, realElapseSeconds); }
    void Shutdown() { _eventPool.Shutdown(); }

private:
    // The mode behind the class's promise: the first flag covers an event without a handler, the
    // second an event with several.
    EventPool<GameEventArgs> _eventPool{EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler};
};

} // namespace Dunmoral::Event
