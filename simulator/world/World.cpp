/*
 * Answers for poses, laser scans and camera pictures from one model of the building, its light and
 * the walk. Shared builds that model on first use, and the const functions then read it. Scan and
 * Photograph both get the scanner's place from PoseAt, so points and pictures for the same time
 * agree.
 */
#include "simulator/world/World.h"

#include "simulator/world/Building.h"
#include "simulator/world/CloudPicture.h"
#include "simulator/world/LaserSweep.h"
#include "simulator/world/PinholeCamera.h"
#include "simulator/world/Walk.h"

#include <algorithm>
#include <bit>

namespace Simulator {

namespace {
constexpr double SweepSeconds = 0.1;
/// Aiming a sweep has a fixed cost, so a long, thin scan is made of fewer sweeps.
constexpr std::size_t FewestPointsPerSweep = 64;
constexpr float CameraYawDegrees = 28;
constexpr float CameraTiltDegrees = 8;
} // namespace

struct World::Model {
    // Members are initialised in the order declared, so `shapes` must stay ahead of `light`, which
    // is built from it.
    Scenery::ShapeTree shapes{Scenery::ModelBuilding()};
    Scenery::Daylight light{shapes};
    Scenery::Walk walk{Scenery::RouteThroughBuilding()};
};

World::World() : _model(std::make_unique<Model>()) {}

// Defined here because unique_ptr needs the complete Model to delete it.
World::~World() = default;

const World& World::Shared() {
    static const World world;
    return world;
}

double World::LoopSeconds() const {
    return Scenery::Walk::LoopSeconds;
}

Pose World::PoseAt(double seconds) const {
    return _model->walk.PoseAt(seconds);
}

std::vector<ScanPoint> World::Scan(double from, double to, std::size_t count) const {
    const double mostSweeps = std::floor(static_cast<double>(count) / FewestPointsPerSweep);
    const double wantedSweeps = std::round(std::abs(to - from) / SweepSeconds);
    // For 200 points over 1 s, 10 sweeps are wanted but 200 / 64 allows 3. There is at least one,
    // even for very few points.
    const auto sweeps = static_cast<std::size_t>(std::max(1.0, std::min(mostSweeps, wantedSweeps)));

    std::vector<ScanPoint> points;
    points.reserve(count);
    // Seeding with the bits of `from` makes the same request give the same points.
    Scenery::Random random(std::bit_cast<std::uint64_t>(from));
    for (std::size_t index = 0; index < sweeps; ++index) {
        const double seconds = std::lerp(from, to, (static_cast<double>(index) + 0.5) / static_cast<double>(sweeps));
        const Scenery::LaserSweep sweep(_model->shapes, _model->light, PoseAt(seconds).position, random);
        // The target is a running total, so rounding loses no point: 200 points in 3 sweeps stop
        // at 66, 133 and 200.
        while (points.size() < count * (index + 1) / sweeps)
            points.push_back(sweep.Measure(random));
    }
    return points;
}

QImage World::Photograph(double seconds, CameraSide side, QSize size) const {
    Pose pose = PoseAt(seconds);
    // Multiplying on the right turns the camera in the scanner's own frame. A positive yaw goes
    // left, and a positive turn about y dips +x downwards.
    pose.orientation *= Scenery::Yaw(side == CameraSide::Left ? CameraYawDegrees : -CameraYawDegrees) *
                        QQuaternion::fromAxisAndAngle(0, 1, 0, CameraTiltDegrees);
    return Scenery::PinholeCamera(_model->shapes, _model->light, pose, size).Expose();
}

QImage World::Overview(std::span<const ScanPoint> points, QSize size) {
    return Scenery::DrawCloudPicture(points, size);
}

} // namespace Simulator
