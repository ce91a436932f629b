#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace Engine {

/// The scene is left-handed: x points right, y up and z forward.
namespace Axis {
constexpr QVector3D Right{1, 0, 0};
constexpr QVector3D Up{0, 1, 0};
constexpr QVector3D Forward{0, 0, 1};
} // namespace Axis

/// The rotation that turns Axis::Forward onto `forward`, with Axis::Up as near to `up` as can be. It is the shortest
/// such turn where the two are in line, and no turn where `forward` is zero.
QQuaternion LookRotation(const QVector3D& forward, const QVector3D& up = Axis::Up);

/// Where a scene object is, relative to its parent. The operations are in world space, and angles in degrees.
class Transform {
public:
    explicit Transform(const Transform* parent = nullptr) : _parent(parent) {}

    QVector3D localPosition;
    QQuaternion localRotation;
    QVector3D localScale{1, 1, 1};

    QMatrix4x4 LocalToWorld() const;

    QVector3D Position() const;
    void SetPosition(const QVector3D& position);
    QQuaternion Rotation() const;
    void SetRotation(const QQuaternion& rotation);

    QVector3D Right() const { return Rotation().rotatedVector(Axis::Right); }
    QVector3D Up() const { return Rotation().rotatedVector(Axis::Up); }
    QVector3D Forward() const { return Rotation().rotatedVector(Axis::Forward); }

    /// The turn about the vertical axis, from 0 up to 360: 0 faces forward and 90 right.
    float Heading() const;

    void Translate(const QVector3D& offset) { SetPosition(Position() + offset); }

    /// Does nothing when the object stands on `target`.
    void LookAt(const QVector3D& target);

    /// Orbits `center` about `axis`, turning along.
    void RotateAround(const QVector3D& center, const QVector3D& axis, float degrees);

private:
    const Transform* _parent;
};

} // namespace Engine
