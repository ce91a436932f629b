/*
 * Fits and moves boxes kept as a centre and half a size. Encapsulate and Transformed both reduce
 * their boxes to points and let Around fit a new one.
 */
#include "engine/drawing/Bounds.h"

#include <algorithm>

namespace Engine {

Bounds Bounds::Around(std::span<const QVector3D> points) {
    if (points.empty())
        return {};
    QVector3D min = points.front();
    QVector3D max = min;
    for (const QVector3D& point : points) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], point[axis]);
            max[axis] = std::max(max[axis], point[axis]);
        }
    }
    return {(min + max) / 2, (max - min) / 2};
}

std::array<QVector3D, 8> Bounds::Corners() const {
    std::array<QVector3D, 8> corners;
    // The bits of i pick the sides: 5 is binary 101, which gives the greatest x, the least y and
    // the greatest z.
    for (unsigned i = 0; i < corners.size(); ++i)
        corners[i] = center + extents * QVector3D(i & 4 ? 1 : -1, i & 2 ? 1 : -1, i & 1 ? 1 : -1);
    return corners;
}

// A default box still counts as a point at the origin, so growing one takes the origin in.
void Bounds::Encapsulate(const Bounds& other) {
    *this = Around(std::array{Min(), Max(), other.Min(), other.Max()});
}

Bounds Bounds::Transformed(const QMatrix4x4& matrix) const {
    auto corners = Corners();
    for (QVector3D& corner : corners)
        corner = matrix.map(corner);
    return Around(corners);
}

} // namespace Engine
