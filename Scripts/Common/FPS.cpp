/*
 * Keeps named event counters in a list that is searched in order, so that they print in the order
 * of their first use.
 */
#include "Scripts/Common/FPS.h"

namespace Quorvel::Common {

FPSBase& FPS::operator[](const QString& name) {
    for (auto& [counterName, counter] : _counters) {
        if (counterName == name)
            return counter;
    }
    // Adding to the end of a deque leaves references to its elements valid, so callers may hold on
    // to a counter.
    return _counters.emplace_back(name, FPSBase()).second;
}

// The names stay; only their numbers go back to zero.
void FPS::Reset() {
    for (auto& [name, counter] : _counters)
        counter.Reset();
}

QString FPS::ToString() const {
    QString text = "{";
    for (const auto& [name, counter] : _counters)
        text += name + '=' + counter.ToString() + "; ";
    return text + '}';
}

} // namespace Quorvel::Common
