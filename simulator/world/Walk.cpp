/*
 * Moves a pose round a closed spline at constant speed. The constructor tabulates the distance
 * covered along the curve; PoseAt turns time into a share of that distance, LegAfter looks up the
 * matching curve parameter, and PlaceAt evaluates position and heading there. The route must not
 * be empty, since PlaceAt takes indices modulo its size.
 */
#include "simulator/world/Walk.h"

#include <QtMath>

namespace Simulator::Scenery {

namespace {
constexpr double StepsPerLeg = 64;
} // namespace

Walk::Walk(std::vector<Vector> route) : _route(std::move(route)), _distances{0} {
    // The speed at the middle of each step, times 1/64 of a leg, approximates the length of that
    // step.
    for (double step = 0; step < static_cast<double>(_route.size()) * StepsPerLeg; ++step)
        _distances.push_back(_distances.back() + Length(PlaceAt((step + 0.5) / StepsPerLeg).heading) / StepsPerLeg);
}

Pose Walk::PoseAt(double seconds) const {
    const double laps = std::isfinite(seconds) ? seconds / LoopSeconds : 0;
    // Subtracting the floor also works before zero: -9 s is -0.1 laps and gives a share of 0.9.
    const double share = laps - std::floor(laps);
    const auto [position, heading] = PlaceAt(LegAfter(share * _distances.back()));

    // Whole numbers of swings to the loop, so that the sway closes too.
    const auto swing = [share](int swings) {
        return static_cast<float>(std::sin(2 * std::numbers::pi * swings * share));
    };
    const QQuaternion course = Yaw(qRadiansToDegrees(std::atan2(heading.y(), heading.x())));
    const Vector sway(0, 0.02f * swing(58), 0.012f * swing(116) + 0.03f * swing(7));
    const QQuaternion wrist = Yaw(5 * swing(11)) * QQuaternion::fromAxisAndAngle(0, 1, 0, 1.5f * swing(23)) *
                              QQuaternion::fromAxisAndAngle(1, 0, 0, 0.8f * swing(58));
    return {position + course * sway, course * wrist};
}

/// A uniform cubic B-spline: its curvature is continuous, so the scanner never starts to turn with a jerk.
Walk::Place Walk::PlaceAt(double leg) const {
    // Adding the size less one starts at the waypoint before, without going below zero. `leg`
    // itself must not be negative.
    const auto first = static_cast<std::size_t>(leg) + _route.size() - 1;
    const auto waypoint = [&](std::size_t offset) { return _route[(first + offset) % _route.size()]; };
    const Vector a = waypoint(0), b = waypoint(1), c = waypoint(2), d = waypoint(3);
    const Vector linear = (c - a) / 2;
    const Vector square = (a + c) / 2 - b;
    const Vector cubic = (d - a) / 6 + (b - c) / 2;
    const auto t = static_cast<float>(leg - std::floor(leg));
    return {(a + 4 * b + c) / 6 + t * (linear + t * (square + t * cubic)), linear + t * (2 * square + 3 * t * cubic)};
}

double Walk::LegAfter(double distance) const {
    // Leaving both ends out of the search keeps `last` and `next` inside the table. With 0, 1 and
    // 3 in it, a distance of 2 lies 1 + (2 - 1) / (3 - 1) = 1.5 steps along.
    const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto last = next - 1;
    return (static_cast<double>(last - _distances.begin()) + (distance - *last) / (*next - *last)) / StepsPerLeg;
}

} // namespace Simulator::Scenery
