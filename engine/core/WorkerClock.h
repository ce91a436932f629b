#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace Engine {

/// Time as worker threads keep it, for their pauses and deadlines. Tests drive one by hand.
class WorkerClock {
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~WorkerClock() = default;

    virtual Duration Now() const = 0;
    /// Wakes at once when `stop` is requested.
    virtual void Sleep(Duration duration, const std::stop_token& stop) = 0;

    /// The steady clock of the machine.
    static WorkerClock& Steady();
};

/// Stands still until it is advanced, from any thread.
class ManualWorkerClock final : public WorkerClock {
public:
    Duration Now() const override;
    void Sleep(Duration duration, const std::stop_token& stop) override;

    void Advance(Duration duration);
    /// How many threads are in `Sleep`.
    int Sleepers() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable_any _advanced;
    Duration _now{};
    int _sleepers = 0;
};

} // namespace Engine
