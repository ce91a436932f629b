/*
 * Works out where a camera must stand for a box to fill the screen or a rectangle of it, and moves
 * it there. Each GetInfoOnFocusBounds picks a start point, whose line to the box's centre becomes
 * the line of sight. FramingPosition then finds the place on that line where the box's outermost
 * corner just fits the view angle. These steps only read the camera; FocusBounds applies the
 * resulting pose.
 */
#include "framework/Geometry/CameraFocusExtension.h"

#include "engine/core/Error.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/Geometry/Directions.h"

#include <QtMath>

namespace Dunmoral::CameraFocusExtension {
namespace {

// Any two distances would do: they only set the line of sight, along which the camera then moves.
constexpr float LockedStartDistance = 20;
constexpr float RectDepth = 10;

void EncapsulateRenderers(const Engine::SceneObject& object, Engine::Bounds& bounds) {
    // Ends the whole branch, since nothing below an inactive object is active either.
    if (!object.IsActiveInHierarchy())
        return;
    for (const Engine::Component& component : object.Components()) {
        if (const auto* renderer = dynamic_cast<const Engine::Renderer*>(&component))
            bounds.Encapsulate(renderer->GetBounds());
    }
    for (const Engine::SceneObject& child : object.Children())
        EncapsulateRenderers(child, bounds);
}

/// The place on the line from `start` to the box from which it takes up `viewShare` of the camera's narrowest angle.
QVector3D FramingPosition(const Engine::Camera& camera, const Engine::Bounds& bounds, const QVector3D& start,
                          float viewShare, float distanceOffset) {
    const QVector3D sight = bounds.center - start;
    std::array<QVector3D, 8> corners;
    const auto [outermost, offset] = GetMaxOutPointAndOffset(bounds, sight, start, bounds.center, corners);
    // Measured about the camera's present forward, even if the pose will turn it: the sides of the
    // view turn with the camera, so the angle stays the same.
    const float halfAngle = viewShare * GetCameraViewPortAngle(camera, camera.Object().GetTransform().Forward());
    // The tangent gives the distance to the corner's own depth, and `offset` adds the box's depth
    // before its centre. For a cube of side 2 seen square on with a half angle of 45 degrees, the
    // corner is 1.41 from the line and the offset is 1, so the distance is 2.41; a distanceOffset
    // of 0.5 makes it 3.62.
    const float distance = offset + GetDistanceToLine(outermost, start, sight) / std::tan(qDegreesToRadians(halfAngle));
    return bounds.center - Directions::Normalize(sight) * (distanceOffset + 1) * distance;
}

void Move(Engine::Camera& camera, const CameraPose& pose) {
    Engine::Transform& transform = camera.Object().GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
}

} // namespace

Engine::Bounds GetBoundsWithRender(const Engine::Component& component) {
    // Starting from the position keeps it inside the box, even when the meshes lie far away or
    // there are none.
    Engine::Bounds bounds{.center = component.Object().GetTransform().Position()};
    EncapsulateRenderers(component.Object(), bounds);
    return bounds;
}

float GetDistanceToLine(const QVector3D& point, const QVector3D& point2, const QVector3D& direction) {
    return std::sqrt(GetSqrDistanceToLine(point, point2, direction));
}

float GetSqrDistanceToLine(const QVector3D& point, const QVector3D& point2, const QVector3D& direction) {
    const QVector3D offset = point - point2;
    // Taking away the part along the line leaves the part square to it: for an offset of (3, 4, 0)
    // and a direction of (2, 0, 0), that is (0, 4, 0), so 16. The direction need not have unit
    // length.
    return (offset - Directions::Project(offset, direction)).lengthSquared();
}

float GetCameraViewPortAngle(const Engine::Camera& camera, const QVector3D& centerDirection) {
    const auto planes = camera.FrustumPlanes();
    float smallest = 0;
    // Just the first four planes are measured, so FrustumPlanes must list the four sides of the
    // view before the others.
    for (const Engine::Plane& side : std::span(planes).first<4>()) {
        // The direction laid flat onto the side's plane. If it stands at 60 degrees to the normal,
        // the angle to the plane is 30.
        const QVector3D onSide = centerDirection - Directions::Project(centerDirection, side.normal);
        const float angle = Directions::Angle(centerDirection, onSide);
        // Zero also means that no angle has been taken yet.
        if (smallest == 0 || angle < smallest)
            smallest = angle;
    }
    return smallest;
}

MaxOutPoint GetMaxOutPointAndOffset(const Engine::Bounds& targetBounds, const QVector3D& centerDirection,
                                    const QVector3D& currentPosition, const QVector3D& targetCenter,
                                    std::array<QVector3D, 8>& vertices) {
    vertices = targetBounds.Corners();
    // When every corner lies on the line, one of them, and not some point off it, sets the distance.
    MaxOutPoint result{.point = vertices.front()};
    float farthest = 0;
    for (const QVector3D& corner : vertices) {
        // Comparing squares gives the same order without a root. The strict comparison keeps the
        // earlier of two equally far corners.
        if (const float distance = GetSqrDistanceToLine(corner, currentPosition, centerDirection);
            distance > farthest) {
            farthest = distance;
            result.point = corner;
        }
        // Lengths, not signed depths: those of the corners before and behind the box's centre
        // would cancel out to zero.
        result.offset += Directions::Project(corner - targetCenter, centerDirection).length();
    }
    result.offset /= static_cast<float>(vertices.size());
    return result;
}

CameraPose GetInfoOnFocusBounds(const Engine::Camera& mainCamera, const Engine::Bounds& bounds, float distanceOffset,
                                bool isLockRotation) {
    const Engine::Transform& transform = mainCamera.Object().GetTransform();
    // With the rotation locked, starting straight behind the box makes the line of sight equal to
    // the camera's forward.
    const QVector3D start =
        isLockRotation ? bounds.center - LockedStartDistance * transform.Forward() : transform.Position();
    const QVector3D sight = Directions::Normalize(bounds.center - start);
    return {FramingPosition(mainCamera, bounds, start, 1, distanceOffset),
            isLockRotation || sight.isNull() ? transform.Rotation() : Engine::LookRotation(sight)};
}

CameraPose GetInfoOnFocusBounds(const Engine::Camera& mainCamera, const Engine::Bounds& bounds,
                                const RectTransform& rectTransform, float distanceOffset) {
    const QRectF screen = mainCamera.SafeArea();
    const QVector2D size = rectTransform.size * rectTransform.localScale;
    // Written as a negated "greater than", so that a size that is not a number is turned away too.
    if (screen.isEmpty() || !(size.x() > 0 && size.y() > 0))
        throw Engine::Error("Nothing can be framed in a rectangle without area.");
    // The tighter side decides: a rectangle of 960 by 270 on a screen of 1920 by 1080 takes shares
    // of 0.5 and 0.25, so 0.25 is used.
    const auto viewShare = static_cast<float>(std::min(size.x() / screen.width(), size.y() / screen.height()));

    const Engine::Transform& transform = mainCamera.Object().GetTransform();
    // The step in the world, at one depth, from the screen's centre to the rectangle's position.
    // Placing the camera back by that step puts the box's centre under the rectangle, and moving
    // along the line of sight keeps it there. All three uses of RectDepth must agree for this to
    // hold.
    const QVector3D offCentre = mainCamera.ScreenToWorldPoint({rectTransform.position, RectDepth}) -
                                mainCamera.ScreenToWorldPoint({QVector2D(screen.center()), RectDepth});
    const QVector3D start = bounds.center - RectDepth * transform.Forward() - offCentre;
    return {FramingPosition(mainCamera, bounds, start, viewShare, distanceOffset), transform.Rotation()};
}

void FocusBounds(Engine::Camera& mainCamera, const Engine::Bounds& bounds, float distanceOffset, bool isLockRotation) {
    Move(mainCamera, GetInfoOnFocusBounds(mainCamera, bounds, distanceOffset, isLockRotation));
}

void FocusBounds(Engine::Camera& mainCamera, const Engine::Bounds& bounds, const RectTransform& rect,
                 float distanceOffset) {
    Move(mainCamera, GetInfoOnFocusBounds(mainCamera, bounds, rect, distanceOffset));
}

} // namespace Dunmoral::CameraFocusExtension
