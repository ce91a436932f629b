#pragma once

#include "simulator/world/Shape.h"

#include <vector>

namespace Simulator::Scenery {

/// One storey with no roof, so that its rooms show from above. With x to the right and y up the page:
///
///     13.5 +---------+-----------+---------+
///          | library     garden     office |
///      4.5 +-  ------+--+--------+----  ---+
///          |   lobby    | gallery    cafe  |
///     -4.5 +---------------------+---------+
///         -4            8       16        25
std::vector<Shape> ModelBuilding();

/// The waypoints of a loop through all six rooms, from the origin in the lobby.
std::vector<Vector> RouteThroughBuilding();

} // namespace Simulator::Scenery
