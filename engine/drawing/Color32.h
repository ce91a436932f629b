#pragma once

#include <QColor>
#include <QVector4D>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Four channels of a byte each, as the GPU keeps colours.
using Color32 = std::array<std::uint8_t, 4>;

inline QVector4D ToChannels(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

/// Of channels from 0 to 1.
inline Color32 ToColor32(const QVector4D& color) {
    const auto toByte = [](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and several times faster than lround.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
    };
    return {toByte(color.x()), toByte(color.y()), toByte(color.z()), toByte(color.w())};
}

inline std::vector<Color32> ToColors32(std::span<const QVector4D> colors) {
    std::vector<Color32> packed(colors.size());
    std::ranges::transform(colors, packed.begin(), ToColor32);
    return packed;
}

} // namespace Engine
