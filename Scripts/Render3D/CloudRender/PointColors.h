#pragma once

#include "Scripts/Render3D/CloudRender/DroxPoint.h"

#include <QVector4D>

#include <array>

namespace Quorvel::Render3D {

/// A point's colour in each CloudType, as blue, green, red and alpha.
using PointColors = std::array<QVector4D, 3>;

PointColors ColorsOf(const DroxPoint& point);

/// The level in the colour map for a finite height. It zigzags, so that every storey gets the whole range.
std::uint8_t HeightLevel(float z);

} // namespace Quorvel::Render3D
