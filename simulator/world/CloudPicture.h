#pragma once

#include "simulator/world/World.h"

namespace Simulator::Scenery {

/// The cloud seen obliquely from above, framed to fill the picture, on a dark ground.
QImage DrawCloudPicture(std::span<const ScanPoint> points, QSize size);

} // namespace Simulator::Scenery
