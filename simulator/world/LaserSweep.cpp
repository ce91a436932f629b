/*
 * Simulates laser echoes from one origin by drawing random surface points and keeping those a beam
 * could reach. The constructor condenses area, material density and distance into a table in which
 * a shape has more entries the more points it is due. Measure draws an entry and a point on its
 * shape, and starts over until one passes the tests of distance, facing and free sight. Echo then
 * colours and blurs that point. The table stays unchanged after construction.
 */
#include "simulator/world/LaserSweep.h"

namespace Simulator::Scenery {

namespace {

constexpr float Range = 12;
constexpr float FadeDistance = 6;
constexpr float RangeNoise = 0.004f;
constexpr float TargetCount = 4096;

/// Fades out with distance, so that the cloud has no hard rim.
float EchoChance(float distance) {
    // The chance is 1 up to 6 metres and 0 from 12 metres on; at 9 metres the share is 0.5 and the
    // chance 0.25.
    const float share = std::clamp((Range - distance) / FadeDistance, 0.0f, 1.0f);
    return share * share;
}

} // namespace

LaserSweep::LaserSweep(const ShapeTree& shapes, const Daylight& light, Vector origin, Random& random)
    : _shapes(shapes), _light(light), _origin(origin) {
    const auto chanceOf = [&](const Shape& shape) { return EchoChance(shape.Extent().DistanceTo(origin)); };
    const auto weightOf = [&](const Shape& shape) { return shape.Area() * shape.MadeOf().density * chanceOf(shape); };

    float total = 0;
    for (const Shape& shape : shapes.Shapes())
        total += weightOf(shape);

    // The random start gives a shape too small for a whole entry its share over many sweeps.
    float due = random.Next();
    for (const Shape& shape : shapes.Shapes()) {
        due += weightOf(shape) * TargetCount / total;
        // Growing the table to the running total appends this shape's entries. With weights 3 and
        // 1 and a start of 0.5, the sizes are 3072 and then 4096.
        _targets.resize(static_cast<std::size_t>(due), {&shape, chanceOf(shape)});
    }
}

ScanPoint LaserSweep::Measure(Random& random) const {
    for (;;) {
        const auto& [shape, bestChance] = _targets[random.Below(_targets.size())];
        const Vector point = shape->RandomSurfacePoint(random);
        const float distance = Length(point - _origin);
        // The table already favours this shape by bestChance, so a point passes with only the
        // remaining ratio. With a bestChance of 0.5 and a chance of 0.25 here, half the points
        // pass.
        if (random.Next() * bestChance >= EchoChance(distance))
            continue;
        const Vector direction = (point - _origin) / distance;
        const Vector normal = shape->NormalAt(point);
        // The surface must face the origin, and the ray stops 2 mm short so that the target itself
        // does not block it.
        if (Dot(normal, direction) < 0 && !_shapes.Blocks({_origin, direction}, distance - 0.002f))
            return Echo(*shape, point, normal, direction, random);
    }
}

ScanPoint LaserSweep::Echo(const Shape& shape, Vector point, Vector normal, Vector direction, Random& random) const {
    const Finish finish = shape.FinishAt(point);
    const Colour colour = finish.colour * _light.At(point, normal);
    const float squareness = -Dot(normal, direction);
    const float intensity = finish.reflectivity * (0.94f + 0.08f * squareness) + random.Between(-0.015f, 0.015f);

    // The point moves only after its colour and light were taken, so the noise shifts the position
    // but not the look.
    point += direction * random.Between(-RangeNoise, RangeNoise);
    point += normal * (shape.MadeOf().roughness * random.Between(-1, 1));
    return {point.x(),          point.y(),          point.z(),        ToByte(colour.x()),
            ToByte(colour.y()), ToByte(colour.z()), ToByte(intensity)};
}

} // namespace Simulator::Scenery
