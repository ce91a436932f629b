#pragma once

#include "simulator/world/Vectors.h"
#include "simulator/world/World.h"

namespace Simulator::Scenery {

/// A hand-held scanner carried at a steady pace along a closed curve that rounds off the corners of a route.
class Walk {
public:
    static constexpr double LoopSeconds = 90;

    explicit Walk(std::vector<Vector> route);

    Pose PoseAt(double seconds) const;

private:
    struct Place {
        Vector position;
        Vector heading;
    };

    /// `leg` counts waypoints from the start.
    Place PlaceAt(double leg) const;
    double LegAfter(double distance) const;

    std::vector<Vector> _route;
    /// The distance walked at each of many small, equal steps of `leg`.
    std::vector<double> _distances;
};

} // namespace Simulator::Scenery
