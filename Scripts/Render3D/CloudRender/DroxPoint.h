#pragma once

#include "Scripts/Render3D/SceneAxes.h"

#include <QtEndian>

#include <cstdint>
#include <span>

namespace Quorvel::Render3D {

/// A point in the device's frame, with its colour and its intensity.
struct DroxPoint {
    /// The bytes that a record's position takes, and those of its colour and intensity.
    static constexpr std::size_t PositionSize = 12;
    static constexpr std::size_t ColorSize = 4;

    float x = 0;
    float y = 0;
    float z = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t i = 255;

    /// A white point at three little-endian floats.
    static DroxPoint At(std::span<const std::uint8_t, PositionSize> bytes) {
        return {qFromLittleEndian<float>(&bytes[0]), qFromLittleEndian<float>(&bytes[4]),
                qFromLittleEndian<float>(&bytes[8])};
    }

    bool IsFinite() const { return AreFinite(x, y, z); }

    bool operator==(const DroxPoint&) const = default;
};

static_assert(sizeof(DroxPoint) == 16);

} // namespace Quorvel::Render3D
