#pragma once

#include "engine/drawing/Bounds.h"
#include "engine/drawing/Camera.h"

#include <QQuaternion>
#include <QVector2D>

/// Places a camera so that a box fills its view. `distanceOffset` is the share of the distance that is added to it.
namespace Dunmoral::CameraFocusExtension {

struct CameraPose {
    QVector3D position;
    QQuaternion rotation;
};

/// A rectangle of the interface, in the camera's screen pixels.
struct RectTransform {
    QVector2D position; ///< Where the box's centre is to appear.
    QVector2D size;
    QVector2D localScale{1, 1};
};

struct MaxOutPoint {
    QVector3D point;  ///< The first of the corners farthest from the line.
    float offset = 0; ///< How far the corners lie before or behind the centre, on average.
};

/// The box around the component's position and all that is drawn on its object and below.
Engine::Bounds GetBoundsWithRender(const Engine::Component& component);

/// From `point` to the line through `point2`, or to `point2` itself if `direction` is zero.
float GetDistanceToLine(const QVector3D& point, const QVector3D& point2, const QVector3D& direction);
float GetSqrDistanceToLine(const QVector3D& point, const QVector3D& point2, const QVector3D& direction);

/// The smallest angle above zero, in degrees, between the direction and a side of the view.
float GetCameraViewPortAngle(const Engine::Camera& camera, const QVector3D& centerDirection);

/// Measures the box against the line through `currentPosition`, and writes its corners to `vertices`.
MaxOutPoint GetMaxOutPointAndOffset(const Engine::Bounds& targetBounds, const QVector3D& centerDirection,
                                    const QVector3D& currentPosition, const QVector3D& targetCenter,
                                    std::array<QVector3D, 8>& vertices);

/// For the whole screen. Unless its rotation is locked, the camera turns to the box and moves along that line, so at
/// the box's very centre it stays as it is.
CameraPose GetInfoOnFocusBounds(const Engine::Camera& mainCamera, const Engine::Bounds& bounds, float distanceOffset,
                                bool isLockRotation);

/// For a rectangle of the screen, without turning. One without area raises an error.
CameraPose GetInfoOnFocusBounds(const Engine::Camera& mainCamera, const Engine::Bounds& bounds,
                                const RectTransform& rectTransform, float distanceOffset);

void FocusBounds(Engine::Camera& mainCamera, const Engine::Bounds& bounds, float distanceOffset, bool isLockRotation);
void FocusBounds(Engine::Camera& mainCamera, const Engine::Bounds& bounds, const RectTransform& rect,
                 float distanceOffset);

} // namespace Dunmoral::CameraFocusExtension
