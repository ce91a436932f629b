#pragma once

#include "Scripts/Render3D/CloudRender/DroxPoint.h"

#include <vector>

class QIODevice;

namespace Quorvel::Render3D {

/// The finite points among the last `mostPoints` records of a binary PCD file; none without a "DATA binary" line.
/// It reads no more records than its POINTS line, or else its WIDTH and HEIGHT, say: some tools pad with zeros.
/// Throws Engine::Error for a form that would be drawn as noise, and when reading fails.
std::vector<DroxPoint> ReadPcd(QIODevice& file, std::size_t mostPoints);

} // namespace Quorvel::Render3D
