/*
 * Finds the keys on either side of a time by binary search, which needs them sorted, and blends
 * their colours channel by channel.
 */
#include "engine/drawing/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine {

QColor Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Qt::white;
    // The first key later than `time`. The one before it is not later, so their times differ and
    // the division below is never by zero.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return keys.front().color;
    if (after == keys.end())
        return keys.back().color;

    const Key& before = *std::prev(after);
    // Between keys at 0.2 and 0.6, a time of 0.3 gives 0.25.
    const float share = (time - before.time) / (after->time - before.time);
    const auto blend = [&](auto channel) {
        return std::lerp((before.color.*channel)(), (after->color.*channel)(), share);
    };
    return QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                            blend(&QColor::alphaF));
}

} // namespace Engine
