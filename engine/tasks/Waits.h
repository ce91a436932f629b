#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

/// `co_await Seconds(0.1)` goes on in the first frame that is so much later, and never in the same frame.
class [[nodiscard]] Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}
    void await_suspend(Continuation continuation) const;

private:
    double _seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

/// Goes on once `condition` holds, which is checked now and then in every frame.
Task<> Until(std::function<bool()> condition);

/// A value that a callback delivers later: hand out Resolver(), then co_await this. Main thread only.
template <typename T>
class Deferred {
public:
    /// Only its first call counts; a call after the task has been stopped is dropped.
    std::function<void(T)> Resolver() const {
        return [state = _state](T value) {
            if (state->value)
                return;
            state->value.emplace(std::move(value));
            // Held on the stack, as the task may destroy this very callback.
            std::exchange(state->continuation, {}).Resume();
        };
    }

    bool await_ready() const { return _state->value.has_value(); }
    void await_suspend(Continuation continuation) const { _state->continuation = std::move(continuation); }
    T await_resume() const { return std::move(_state->value).value(); }

private:
    struct State {
        std::optional<T> value;
        Continuation continuation;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
