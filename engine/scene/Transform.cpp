/*
 * Computes world poses from local ones by walking up the parents on every call, with nothing
 * cached. The setters convert a world value back through the parent's pose, and the remaining
 * operations build on these getters and setters.
 */
#include "engine/scene/Transform.h"

#include <QtMath>

namespace Engine {

QQuaternion LookRotation(const QVector3D& forward, const QVector3D& up) {
    const QVector3D z = forward.normalized();
    if (z.isNull())
        return {};
    const QVector3D x = QVector3D::crossProduct(up.normalized(), z);
    // With `forward` along `up` the cross product is nearly zero and yields no usable right axis.
    if (x.length() < 1e-5F)
        return QQuaternion::rotationTo(Axis::Forward, z);
    return QQuaternion::fromAxes(x.normalized(), QVector3D::crossProduct(z, x.normalized()), z);
}

QMatrix4x4 Transform::LocalToWorld() const {
    QMatrix4x4 matrix = _parent ? _parent->LocalToWorld() : QMatrix4x4();
    // Each call multiplies on the right, so a point is scaled first, then turned, then moved.
    matrix.translate(localPosition);
    matrix.rotate(localRotation.normalized());
    matrix.scale(localScale);
    return matrix;
}

QVector3D Transform::Position() const {
    return _parent ? _parent->LocalToWorld().map(localPosition) : localPosition;
}

void Transform::SetPosition(const QVector3D& position) {
    localPosition = _parent ? _parent->LocalToWorld().inverted().map(position) : position;
}

QQuaternion Transform::Rotation() const {
    // The zero quaternion, which an unset pose holds, counts as no turn.
    const QQuaternion own = localRotation.isNull() ? QQuaternion() : localRotation.normalized();
    return _parent ? _parent->Rotation() * own : own;
}

void Transform::SetRotation(const QQuaternion& rotation) {
    // The conjugate undoes the parent's turn without a division, as Rotation() yields unit
    // quaternions.
    localRotation = _parent ? _parent->Rotation().conjugated() * rotation : rotation;
}

float Transform::Heading() const {
    const QVector3D forward = Forward();
    // The angle from atan2 lies between -180 and 180: a forward of (-1, 0, 0) gives -90, then 270,
    // while (1, 0, 0) gives 90, then 450, which fmod brings back to 90.
    return std::fmod(qRadiansToDegrees(std::atan2(forward.x(), forward.z())) + 360, 360.0F);
}

void Transform::LookAt(const QVector3D& target) {
    if (const QVector3D direction = (target - Position()).normalized(); !direction.isNull())
        SetRotation(LookRotation(direction));
}

// With the origin as `center`, 90 degrees about Axis::Up take an object from (0, 0, 1) to (1, 0,
// 0).
void Transform::RotateAround(const QVector3D& center, const QVector3D& axis, float degrees) {
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(axis, degrees);
    SetPosition(center + turn.rotatedVector(Position() - center));
    SetRotation(turn * Rotation());
}

} // namespace Engine
