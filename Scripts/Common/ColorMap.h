#pragma once

#include <array>
#include <cstdint>

/// The published colour maps in their 8-bit form: red, green and blue for each of 256 levels.
namespace Quorvel::Common::ColorMap {

using Table = std::array<std::array<std::uint8_t, 3>, 256>;

extern const Table turbo_rgb;
extern const Table jet_rgb;

} // namespace Quorvel::Common::ColorMap
