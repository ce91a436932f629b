#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <utility>

namespace Quorvel::Common {

/// Counts the events of one interval.
struct FPSBase {
    std::uint32_t count = 0; ///< Of the running interval.
    std::uint32_t value = 0; ///< Of the last completed one.

    void Capture() { value = std::exchange(count, 0); }
    void Reset() { *this = {}; }
    QString ToString() const { return QString::number(value); }
};

/// Rate counters by name, in the order in which they were added.
class FPS {
public:
    /// The counter of that name, which is added when there is none yet.
    FPSBase& operator[](const QString& name);

    auto begin() { return _counters.begin(); }
    auto end() { return _counters.end(); }

    void Reset();
    QString ToString() const;

private:
    std::deque<std::pair<QString, FPSBase>> _counters;
};

} // namespace Quorvel::Common
