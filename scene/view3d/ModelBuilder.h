#pragma once

#include "engine/drawing/Mesh.h"

#include <QColor>
#include <QQuaternion>

namespace Quorvel::Screens {

/// Puts simple solids together into one coloured mesh.
class ModelBuilder {
public:
    /// Turns an outline of (radius, height) points, given from the bottom up, about the vertical axis.
    void AddTurned(std::span<const QVector2D> outline, const QColor& color, const QVector3D& position = {},
                   const QQuaternion& rotation = {});

    void AddBall(float radius, const QColor& color, const QVector3D& position = {});

    /// Upright around `position` until it is rotated.
    void AddCylinder(float radius, float height, const QColor& color, const QVector3D& position = {},
                     const QQuaternion& rotation = {});

    void AddBox(const QVector3D& size, const QColor& color, const QVector3D& position = {});

    std::shared_ptr<Engine::Mesh> Build() const;

private:
    /// Its corners run clockwise, seen from outside.
    void AddFace(const std::array<QVector3D, 4>& corners, const QColor& color);

    std::vector<QVector3D> _vertices;
    std::vector<QVector4D> _colors;
    std::vector<std::uint32_t> _indices;
};

} // namespace Quorvel::Screens
