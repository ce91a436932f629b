#pragma once

#include "engine/drawing/Gradient.h"

#include <QStringList>

#include <span>

namespace Dunmoral::Data {

/// A colour ramp of any length as a function over 0 to 1, made of gradients that share their end colours.
/// A last gradient that is not full keeps the full spacing of its keys, so it reaches its last colour early.
class GradientArrayModel {
public:
    /// The most colours in one gradient.
    static constexpr int GradientMaxCount = 8;

    explicit GradientArrayModel(std::span<const QColor> colors);

    /// Opaque; white for an empty ramp.
    QColor Evaluate(float time) const;

    /// From violet to dark red, as "#RRGGBBAA". QColor would take the first pair for alpha: see GetDefaultRamp.
    static QStringList GetDefaultGradientColors();
    static std::vector<QColor> GetDefaultRamp();

    /// Reads the default ramp, and keeps nothing.
    static void TestSetGradient();

private:
    struct Section {
        Engine::Gradient gradient;
        float start = 0;
        float end = 0;
    };

    int _allColorCount;
    std::vector<Section> _sections;
};

} // namespace Dunmoral::Data
