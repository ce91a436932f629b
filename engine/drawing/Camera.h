#pragma once

#include "engine/scene/Component.h"

#include <QColor>
#include <QMatrix4x4>
#include <QRectF>

#include <array>

namespace Engine {

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    QVector3D normal;
    float distance = 0;
};

/// Looks along its object's forward axis, in perspective. Screen positions are in pixels from the lower left corner.
class Camera : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    /// From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.05F;
    float farClipPlane = 1000;
    /// The background fades from the one at the top of the view to the other at its bottom.
    QColor skyColor = Qt::black;
    QColor groundColor = Qt::black;
    /// How much darker a pixel gets where its neighbours are nearer, which gives unlit points their shape. 0 for not.
    float relief = 0;
    /// Kept up to date by the view that shows the camera's picture.
    QSize pixelSize{1280, 720};

    float Aspect() const;
    QRectF SafeArea() const { return {QPointF(), pixelSize}; }

    QMatrix4x4 WorldToCamera() const;
    QMatrix4x4 Projection() const;

    /// Left, right, bottom, top, near and far, in world space, with unit normals that point inwards.
    std::array<Plane, 6> FrustumPlanes() const;

    /// The point under the screen position x, y at depth z in front of the camera.
    QVector3D ScreenToWorldPoint(const QVector3D& position) const;
};

} // namespace Engine
