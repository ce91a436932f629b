#pragma once

#include <chrono>

namespace Engine {

using Duration = std::chrono::nanoseconds;

/// A sixtieth of a second, rounded up, so that six frames are never shorter than 0.1 s.
constexpr Duration FramePeriod{16'666'667};

/// Rounded to whole microseconds, so that 0.1f does not come out longer than 0.1.
constexpr Duration ToDuration(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The one source of time for frames, waits and time-outs.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the clock was made.
    virtual Duration Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    Duration Now() const override { return std::chrono::steady_clock::now() - _origin; }

private:
    std::chrono::steady_clock::time_point _origin = std::chrono::steady_clock::now();
};

/// Stands still until it is advanced by hand.
class ManualClock final : public Clock {
public:
    Duration Now() const override { return _now; }
    void Advance(Duration duration) { _now += duration; }

private:
    Duration _now{};
};

} // namespace Engine
