#pragma once

#include "framework/Event/GameEventArgs.h"

namespace Dunmoral::Event {

/// Publishing and subscribing, without the say over when queued events run. EventPool describes the operations.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    virtual int EventHandlerCount() const = 0;
    virtual int EventCount() const = 0;
    virtual int Count(int id) const = 0;
    virtual bool Check(int id, const GameEventHandler& handler) const = 0;
    virtual void Subscribe(int id, GameEventHandler handler) = 0;
    virtual void Unsubscribe(int id, const GameEventHandler& handler) = 0;
    virtual void SetDefaultHandler(GameEventHandler handler) = 0;
    virtual void Fire(Sender sender, Pooled<GameEventArgs> e) = 0;
    virtual void FireNow(const Sender& sender, Pooled<GameEventArgs> e) = 0;
};

} // namespace Dunmoral::Event
