/*
 * Derives a perspective camera's matrices from its object's transform and its size in pixels.
 * FrustumPlanes reads the planes off the product of projection and view, while ScreenToWorldPoint
 * runs the same two steps backwards.
 */
#include "engine/drawing/Camera.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

float Camera::Aspect() const {
    return pixelSize.isEmpty() ? 1 : static_cast<float>(pixelSize.width()) / static_cast<float>(pixelSize.height());
}

// Each call multiplies from the right, so a point is first moved by the negative position and then
// turned back. The object's scale has no part in it.
QMatrix4x4 Camera::WorldToCamera() const {
    const Transform& transform = Object().GetTransform();
    QMatrix4x4 matrix;
    matrix.rotate(transform.Rotation().conjugated());
    matrix.translate(-transform.Position());
    return matrix;
}

QMatrix4x4 Camera::Projection() const {
    QMatrix4x4 matrix;
    matrix.perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    // OpenGL looks along -z. Turning the camera round instead would mirror our left-handed scene.
    matrix.scale(1, 1, -1);
    return matrix;
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const QMatrix4x4 clip = Projection() * WorldToCamera();
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps what lies between -w and w on each axis, so a plane is the row of w
        // plus or minus the row of an axis: i = 3 gives w - y, the top.
        const QVector4D plane = clip.row(3) + (i % 2 == 0 ? clip.row(i / 2) : -clip.row(i / 2));
        const float length = plane.toVector3D().length();
        planes[static_cast<std::size_t>(i)] = {plane.toVector3D() / length, plane.w() / length};
    }
    return planes;
}

QVector3D Camera::ScreenToWorldPoint(const QVector3D& position) const {
    const QMatrix4x4 projection = Projection();
    // Pixels become -1 to 1: in a width of 1280, x = 960 gives 0.5.
    const float x = 2 * position.x() / static_cast<float>(pixelSize.width()) - 1;
    const float y = 2 * position.y() / static_cast<float>(pixelSize.height()) - 1;
    // Dividing by the projection's scale gives the point at depth 1, which the depth then
    // stretches along its ray.
    return WorldToCamera().inverted().map(QVector3D(x / projection(0, 0), y / projection(1, 1), 1) * position.z());
}

} // namespace Engine
