#pragma once

#include <QImage>
#include <QQuaternion>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Simulator {

struct Pose {
    QVector3D position;
    QQuaternion orientation;
};

struct ScanPoint {
    float x, y, z;
    std::uint8_t r, g, b, intensity;
};

enum class CameraSide { Left, Right };

/// The modelled building, and the closed loop that the simulated scanner walks through it.
///
/// Metres in the ROS frame: x forward, y left, z up. The walk starts at the origin facing +x, 1.3 m above the floor.
/// Every operation is deterministic and may be called from any thread.
class World {
public:
    static const World& Shared();

    double LoopSeconds() const;
    /// Any time is valid: the walk repeats.
    Pose PoseAt(double seconds) const;
    /// Exactly `count` points of what the scanner sees between the two times, in the order of the walk.
    std::vector<ScanPoint> Scan(double from, double to, std::size_t count) const;
    /// What one of the two cameras sees, as RGB888.
    QImage Photograph(double seconds, CameraSide side, QSize size) const;
    /// A project's preview picture: the cloud seen obliquely from above, as RGB888.
    static QImage Overview(std::span<const ScanPoint> points, QSize size);

private:
    struct Model;

    World();
    ~World();

    std::unique_ptr<const Model> _model;
};

} // namespace Simulator
