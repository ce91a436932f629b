#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include <array>
#include <span>

namespace Engine {

/// A box along the axes.
struct Bounds {
    QVector3D center;
    /// Half the size.
    QVector3D extents;

    /// The smallest box around `points`; one of no size at the origin when there are none.
    static Bounds Around(std::span<const QVector3D> points);

    QVector3D Min() const { return center - extents; }
    QVector3D Max() const { return center + extents; }
    QVector3D Size() const { return extents * 2; }

    /// From Min to Max, z changing fastest and x slowest.
    std::array<QVector3D, 8> Corners() const;

    void Encapsulate(const Bounds& other);

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const QMatrix4x4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace Engine
