/*
 * Gives worker threads a clock in two forms: one reads the machine's steady clock, the other moves
 * only when Advance adds to it. The manual clock guards its time and its count of sleepers with
 * one mutex, and each advance wakes the sleepers to compare the time with their deadlines.
 */
#include "engine/core/WorkerClock.h"

namespace Engine {
namespace {

class SteadyWorkerClock final : public WorkerClock {
public:
    Duration Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    void Sleep(Duration duration, const std::stop_token& stop) override {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate never holds, so a spurious wake-up does not end the sleep; only the
        // timeout or a stop request does.
        std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    }
};

} // namespace

WorkerClock& WorkerClock::Steady() {
    static SteadyWorkerClock clock;
    return clock;
}

WorkerClock::Duration ManualWorkerClock::Now() const {
    const std::scoped_lock lock(_mutex);
    return _now;
}

void ManualWorkerClock::Sleep(Duration duration, const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Fixed on entry: a sleep of 3 s begun at 5 s ends once the time reaches 8 s, in one advance
    // or several.
    const Duration end = _now + duration;
    ++_sleepers;
    _advanced.wait(lock, stop, [&] { return _now >= end; });
    --_sleepers;
}

void ManualWorkerClock::Advance(Duration duration) {
    {
        const std::scoped_lock lock(_mutex);
        _now += duration;
    }
    _advanced.notify_all();
}

int ManualWorkerClock::Sleepers() const {
    const std::scoped_lock lock(_mutex);
    return _sleepers;
}

} // namespace Engine
