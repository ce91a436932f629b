#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

class RunningTask;

namespace Detail {

struct PromiseBase {
    /// Hands control back to the awaiting coroutine, if there is one.
    struct Return : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    void RethrowFailure() const {
        if (failure)
            std::rethrow_exception(failure);
    }

    std::weak_ptr<RunningTask> root;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <typename T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(result).value(); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

} // namespace Detail

/// A coroutine on the main loop. It does nothing until it is awaited by another or given to TaskOwner::StartTask.
/// Stopping a task destroys its frame where it waits, so destructors are its clean-up.
///
/// Take parameters by value, and do not make a capturing lambda a coroutine: neither references nor captures are kept
/// in the frame.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;

    ~Task() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <typename CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) noexcept {
        _coroutine.promise().root = caller.promise().root;
        _coroutine.promise().caller = caller;
        return _coroutine;
    }

    T await_resume() {
        _coroutine.promise().RethrowFailure();
        return _coroutine.promise().TakeResult();
    }

private:
    friend class RunningTask;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// The place where a task waits. It may outlive the task, and then resumes nothing.
class Continuation {
public:
    Continuation() = default;

    template <typename Promise>
    Continuation(std::coroutine_handle<Promise> coroutine) : _root(coroutine.promise().root), _coroutine(coroutine) {}

    bool IsPending() const;

    /// Runs the task up to its next wait. Only the first call does anything.
    void Resume();

private:
    std::weak_ptr<RunningTask> _root;
    std::coroutine_handle<> _coroutine;
};

} // namespace Engine
