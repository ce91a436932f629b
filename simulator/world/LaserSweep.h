#pragma once

#include "simulator/world/Daylight.h"
#include "simulator/world/World.h"

namespace Simulator::Scenery {

/// What the LiDAR measures from one place.
///
/// Rays fired evenly in all directions would pile up at the scanner's feet. These are aimed at points spread evenly
/// over the surfaces in range instead, and kept when nothing is in the way.
class LaserSweep {
public:
    LaserSweep(const ShapeTree& shapes, const Daylight& light, Vector origin, Random& random);

    ScanPoint Measure(Random& random) const;

private:
    struct Target {
        const Shape* shape;
        /// The chance of an echo from the shape's nearest part.
        float bestChance;
    };

    ScanPoint Echo(const Shape& shape, Vector point, Vector normal, Vector direction, Random& random) const;

    const ShapeTree& _shapes;
    const Daylight& _light;
    Vector _origin;
    /// Each shape appears in proportion to the points that it should get.
    std::vector<Target> _targets;
};

} // namespace Simulator::Scenery
