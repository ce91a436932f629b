#pragma once

#include "engine/core/Format.h"
#include "framework/Base/DataList/CustomMultiDictionary.h"
#include "framework/Base/EventPool/BaseEventArgs.h"
#include "framework/Base/EventPool/EventPoolMode.h"
#include "framework/Base/References/ReferencePool.h"

#include <mutex>

namespace Dunmoral {

/// Hands events to the handlers of their id, in the order of subscription, and then back to the ReferencePool.
/// A handler may subscribe, unsubscribe and fire. Its exception ends the dispatch and reaches the caller.
/// The queue (Fire, Update, Clear, EventCount) is safe for any thread; the rest belongs to one.
template <std::derived_from<BaseEventArgs> T>
class EventPool {
public:
    using Handler = EventHandler<T>;

    explicit EventPool(EventPoolMode mode) : _mode(mode) {}

    /// The number of ids that have a handler.
    int EventHandlerCount() const { return _handlers.Count(); }

    /// The number of queued events.
    int EventCount() const {
        const std::scoped_lock lock(_queueMutex);
        return _events.Count();
    }

    int Count(int id) const { return _handlers[id].Count(); }

    bool Check(int id, const Handler& handler) const {
        RequireHandler(handler);
        return _handlers.Contains(id, handler);
    }

    void Subscribe(int id, Handler handler) {
        RequireHandler(handler);
        if (!HasFlag(_mode, EventPoolMode::AllowMultiHandler) && _handlers.Contains(id))
            Fail("Event '{0}' not allow multi handler.", id);
        if (!HasFlag(_mode, EventPoolMode::AllowDuplicateHandler) && _handlers.Contains(id, handler))
            Fail("Event '{0}' not allow duplicate handler.", id);
        _handlers.Add(id, std::move(handler));
    }

    void Unsubscribe(int id, const Handler& handler) {
        RequireHandler(handler);
        for (Cursor* cursor = _cursors; cursor; cursor = cursor->outer) {
            if (cursor->id == id && cursor->next && cursor->next->value == handler)
                cursor->Advance();
        }
        if (!_handlers.Remove(id, handler))
            Fail("Event '{0}' not exists specified handler.", id);
    }

    /// Takes the events whose id has no handler.
    void SetDefaultHandler(Handler handler) { _defaultHandler = std::move(handler); }

    /// Queues the event for Update.
    void Fire(Sender sender, Pooled<T> e) {
        RequireEvent(e);
        auto event = Event::Create(std::move(sender), std::move(e));
        const std::scoped_lock lock(_queueMutex);
        _events.AddLast(std::move(event));
    }

    void FireNow(const Sender& sender, Pooled<T> e) {
        RequireEvent(e);
        HandleEvent(sender, std::move(e));
    }

    /// Dispatches the queued events, those too that their handlers queue.
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
        const std::scoped_lock lock(_queueMutex);
        while (_events.Count() > 0) {
            const Pooled<Event> event = _events.TakeFirst();
            HandleEvent(event->sender, std::move(event->eventArgs));
        }
    }

    /// Frees the queued events, so that a backlog does not stay behind in the ReferencePool.
    void Clear() {
        const std::scoped_lock lock(_queueMutex);
        while (_events.Count() > 0) {
            const std::unique_ptr<Event> event(_events.TakeFirst().release());
            const std::unique_ptr<T> eventArgs(event->eventArgs.release());
        }
    }

    /// Clears the queue, removes every handler and ends the running dispatches.
    void Shutdown() {
        Clear();
        for (Cursor* cursor = _cursors; cursor; cursor = cursor->outer)
            cursor->next = nullptr;
        _handlers.Clear();
        _defaultHandler = nullptr;
    }

private:
    struct Event final : IReference {
        static Pooled<Event> Create(Sender sender, Pooled<T> e) {
            auto event = ReferencePool::Acquire<Event>();
            event->sender = std::move(sender);
            event->eventArgs = std::move(e);
            return event;
        }

        void Clear() override {
            sender.reset();
            eventArgs.reset();
        }

        Sender sender;
        Pooled<T> eventArgs;
    };

    /// The handler that a running dispatch calls next. Dispatches nest, so their cursors chain through the stack.
    struct Cursor {
        using Node = LinkedListNode<Handler>;

        Cursor(Cursor*& innermost, int id, const CustomLinkedListRange<Handler>& handlers)
            : innermost(innermost), outer(std::exchange(innermost, this)), id(id), next(handlers.First()),
              terminal(handlers.Terminal()) {}
        Cursor(const Cursor&) = delete;
        ~Cursor() { innermost = outer; }

        /// Returns the handler that it passes.
        const Handler& Advance() {
            return std::exchange(next, next->Next() == terminal ? nullptr : next->Next())->value;
        }

        Cursor*& innermost;
        Cursor* const outer;
        const int id;
        const Node* next;
        const Node* const terminal;
    };

    void HandleEvent(const Sender& sender, Pooled<T> e) {
        const int id = e->Id();
        if (const auto handlers = _handlers.TryGetValue(id)) {
            for (Cursor cursor(_cursors, id, *handlers); cursor.next;)
                cursor.Advance()(sender, *e);
        } else if (_defaultHandler) {
            _defaultHandler(sender, *e);
        } else if (!HasFlag(_mode, EventPoolMode::AllowNoHandler)) {
            Fail("Event '{0}' not allow no handler.", id);
        }
    }

    static void RequireHandler(const Handler& handler) {
        if (!handler)
            throw Engine::Error("Event handler is invalid.");
    }

    static void RequireEvent(const Pooled<T>& e) {
        if (!e)
            throw Engine::Error("Event is invalid.");
    }

    [[noreturn]] static void Fail(const char* pattern, int id) { throw Engine::Error(Engine::Format(pattern, id)); }

    const EventPoolMode _mode;
    CustomMultiDictionary<int, Handler> _handlers;
    Handler _defaultHandler;
    Cursor* _cursors = nullptr;

    /// Recursive, because handlers run under it and may fire.
    mutable std::recursive_mutex _queueMutex;
    CustomLinkedList<Pooled<Event>> _events;
};

} // namespace Dunmoral
