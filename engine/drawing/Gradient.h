#pragma once

#include <QColor>

#include <vector>

namespace Engine {

/// Colours that blend linearly from key to key.
struct Gradient {
    struct Key {
        QColor color;
        float time = 0;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    /// Beyond the keys it gives the nearest one's colour, and without keys white.
    QColor Evaluate(float time) const;
};

} // namespace Engine
