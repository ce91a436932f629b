/*
 * Makes point clouds and walks for tests, either plainly numbered or taken from the simulator's
 * shared world, and packs points into the bytes of a ROS message or a PCD file.
 */
#include "tests/support/Clouds.h"

#include "engine/core/Files.h"
#include "simulator/world/World.h"

namespace Testing {
namespace {

QByteArray Records(const Points& points) {
    // Takes the points as they lie in memory, so the layout of DroxPoint must match the offsets in
    // CloudMessage and the fields of the PCD header. The returned array holds its own copy.
    const auto bytes = std::as_bytes(std::span(points));
    return {reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)};
}

} // namespace

Points NumberedPoints(int count, int firstX) {
    Points points;
    for (int x = firstX; x < firstX + count; ++x)
        points.push_back({static_cast<float>(x)});
    return points;
}

Points BuildingPoints(std::size_t count) {
    const auto& world = Simulator::World::Shared();
    Points points;
    for (const auto& [x, y, z, r, g, b, intensity] : world.Scan(0, world.LoopSeconds(), count))
        points.push_back({x, y, z, r, g, b, intensity});
    return points;
}

std::vector<Engine::Ros::Odometry> WalkedPoses(double seconds) {
    std::vector<Engine::Ros::Odometry> poses;
    // The end is included: 2 seconds give 21 poses, from 0 to 2.0.
    for (int tick = 0; tick <= qRound(seconds * 10); ++tick) {
        const auto [p, q] = Simulator::World::Shared().PoseAt(tick / 10.0);
        poses.push_back({{{p.x(), p.y(), p.z()}, {q.x(), q.y(), q.z(), q.scalar()}}});
    }
    return poses;
}

Engine::Ros::PointCloud2 CloudMessage(const Points& points) {
    return {{{"x", 0}, {"y", 4}, {"z", 8}, {"rgb", 12}}, 16, Records(points)};
}

QString WritePcd(const QString& path, const Points& points, const QByteArray& header) {
    Engine::WritePrivateFile(path, header + Records(points));
    return path;
}

} // namespace Testing
