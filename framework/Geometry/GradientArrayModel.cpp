/*
 * Splits the colours, once and in the constructor, into runs of at most eight with a gradient for
 * each. Evaluate limits the time to 0 to 1, finds the gradient by arithmetic on the colour count,
 * and hands it a time rescaled to that section's span. The default ramp is parsed from text apart
 * from any model.
 */
#include "framework/Geometry/GradientArrayModel.h"

#include <algorithm>

namespace Dunmoral::Data {
namespace {

/// How many colours apart the gradients start.
constexpr int Stride = GradientArrayModel::GradientMaxCount - 1;

float Fraction(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

GradientArrayModel::GradientArrayModel(std::span<const QColor> colors)
    : _allColorCount(static_cast<int>(colors.size())) {
    const int lastColor = _allColorCount - 1;
    // The `<=` matters when a run ends exactly on the last colour. Eight colours give sections
    // from 0 and from 7, and Evaluate(1) needs the second, as its index is 7 / 7 = 1.
    for (int first = 0; first <= lastColor; first += Stride) {
        const int last = std::min(first + Stride, lastColor);
        Section section{.start = Fraction(first, lastColor), .end = Fraction(last, lastColor)};
        for (int i = first; i <= last; ++i) {
            QColor color = colors[static_cast<std::size_t>(i)];
            color.setAlpha(255);
            section.gradient.keys.push_back({color, Fraction(i - first, Stride)});
        }
        _sections.push_back(std::move(section));
    }
}

QColor GradientArrayModel::Evaluate(float time) const {
    if (_sections.empty())
        return Qt::white;
    const float t = time > 0 ? std::min(time, 1.0F) : 0; // Unlike std::clamp, this stops a NaN.
    // With 17 colours, t = 0.5 gives 0.5 * 16 / 7 = 1.14, so section 1, from 7/16 to 14/16. The
    // local time is then 1/7, the key of colour 8.
    const auto index = static_cast<std::size_t>(t * static_cast<float>(_allColorCount - 1) / Stride);
    const auto& [gradient, start, end] = _sections.at(index);
    return gradient.Evaluate(end > start ? (t - start) / (end - start) : 0);
}

QStringList GradientArrayModel::GetDefaultGradientColors() {
    return {"#5A068AFF", "#3403BCFF", "#0E01EDFF", "#003AFFFF", "#0092FFFF", "#00ECFFFF",
            "#00FFBAFF", "#00FF61FF", "#00FF08FF", "#52FF00FF", "#A9FF00FF", "#FFFB00FF",
            "#FFA200FF", "#FF4900FF", "#F70101FF", "#CA0C07FF", "#9E160CFF"};
}

std::vector<QColor> GradientArrayModel::GetDefaultRamp() {
    std::vector<QColor> ramp;
    for (const QString& text : GetDefaultGradientColors())
        ramp.push_back(QColor::fromString(text.chopped(2)));
    return ramp;
}

void GradientArrayModel::TestSetGradient() {
    GetDefaultRamp();
}

} // namespace Dunmoral::Data
