#pragma once

#include "Scripts/Render3D/CloudRender/DroxPoint.h"

#include <optional>
#include <vector>

class QIODevice;

namespace Quorvel::Render3D {

/// The finite points among the last `mostPoints` records of a binary PCD file; none without a "DATA binary" line.
/// It reads no more records than its POINTS line, or else its WIDTH and HEIGHT, say: some tools pad with zeros.
/// Throws Engine::Error for a form that would be drawn as noise, and when reading fails.
std::vector<DroxPoint> ReadPcd(QIODevice& file, std::size_t mostPoints);

/// The records of a binary PCD file from the file's position on: as many as its header declares, where it says so
/// clearly, and as many as the file holds. None for a file that ReadPcd would not draw.
struct PcdRecords {
    std::optional<qint64> declared;
    qint64 held = 0;

    bool IsShort() const { return declared && *declared > held; }
};
std::optional<PcdRecords> CountPcdRecords(QIODevice& file);

/// Whether the file holds every record that its header declares. What a download that came without a length must
/// show to count as whole.
bool HoldsDeclaredPoints(QIODevice& file);

} // namespace Quorvel::Render3D
