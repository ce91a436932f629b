#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of listeners, called in the order in which they were added. A listener may change the list, or destroy it,
/// while it is being called: a round calls the listeners that were there when it began. Main thread only.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener that stays as long as `owner` lives.
    void AddListener(const Lifetime* owner, Callback callback) {
        std::erase_if(_listeners, [](const auto& listener) { return listener->IsOrphaned(); });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, owner->WatchLife(), std::move(callback)}));
    }

    /// Adds a listener that refers to nothing that could go before this event does.
    void AddListener(Callback callback) {
        _listeners.push_back(std::make_shared<Listener>(Listener{nullptr, {}, std::move(callback)}));
    }

    void RemoveListeners(const Lifetime* owner) {
        std::erase_if(_listeners, [owner](const auto& listener) { return listener->owner == owner; });
    }

    void RemoveAllListeners() { _listeners.clear(); }

    void Invoke(Args... arguments) const {
        const auto round = _listeners;
        for (const auto& listener : round) {
            if (!listener->IsOrphaned())
                listener->callback(arguments...);
        }
    }

private:
    struct Listener {
        const Lifetime* owner;
        Lifetime::Watch life;
        Callback callback;

        bool IsOrphaned() const { return owner && life.expired(); }
    };

    std::vector<std::shared_ptr<const Listener>> _listeners;
};

} // namespace Engine
