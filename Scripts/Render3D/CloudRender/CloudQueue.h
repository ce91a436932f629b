#pragma once

#include "Scripts/Render3D/CloudRender/DroxPoint.h"

#include <QString>

#include <deque>

namespace Engine::Ros {
struct PointCloud2;
}

namespace Quorvel::Render3D {

/// The points that wait for the ring, oldest first. Points without a finite position never enter it.
class CloudQueue {
public:
    static constexpr std::size_t DefaultCapacity = 1'800'000;

    std::deque<DroxPoint> points;
    /// A full queue drops its oldest points.
    std::size_t capacity = DefaultCapacity;

    /// A message whose position or colour would lie outside its points adds nothing, and is logged.
    void Push(const Engine::Ros::PointCloud2& cloud);

    /// Reads a binary ".pcd" file, and ignores any other. Throws Engine::Error for one that cannot be read or drawn.
    void Push(const QString& file);

    /// A test cloud: a slab of pale points.
    void Push(int randomPointCount);

    /// Throws when the queue is empty.
    DroxPoint Pop();

    std::uint32_t Count() const { return static_cast<std::uint32_t>(points.size()); }
    void Clear() { points = std::deque<DroxPoint>(); }

private:
    void Append(const DroxPoint& point);
};

} // namespace Quorvel::Render3D
