#pragma once

#include "framework/Geometry/FloatVector.h"

#include <QMatrix4x4>
#include <QVector3D>

#include <array>

namespace Dunmoral::Data {

struct Vector3f : FloatVector<Vector3f, QVector3D> {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr const char* Name = "Vector3f";
    static constexpr std::array Components{&Vector3f::x, &Vector3f::y, &Vector3f::z};
    static const Vector3f zero, one, left, right, up, down, forward, fwd, back;

    constexpr Vector3f() = default;
    constexpr Vector3f(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vector3f(QVector3D vector) : x(vector.x()), y(vector.y()), z(vector.z()) {}

    constexpr QVector3D ToVector3() const { return {x, y, z}; }
    constexpr operator QVector3D() const { return ToVector3(); }

    constexpr void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

    constexpr std::int32_t GetHashCode() const { return Hash(x) ^ (Hash(y) << 2) ^ (Hash(z) >> 2); }

    static constexpr Vector3f Cross(const Vector3f& lhs, const Vector3f& rhs) {
        return QVector3D::crossProduct(lhs, rhs);
    }

    static constexpr Vector3f ProjectOnPlane(const Vector3f& vector, const Vector3f& planeNormal) {
        return vector - Project(vector, planeNormal);
    }

    static constexpr Vector3f Exclude(const Vector3f& excludeThis, const Vector3f& fromThat) {
        return ProjectOnPlane(fromThat, excludeThis);
    }

    /// Makes them unit vectors, square to each other. One that has no direction left is given one.
    static void OrthoNormalize(Vector3f& normal, Vector3f& tangent);
    static void OrthoNormalize(Vector3f& normal, Vector3f& tangent, Vector3f& binormal);

    /// Some unit vector that is square to the unit vector `normal`.
    static Vector3f OrthoNormalVectorFast(const Vector3f& normal);

    /// `lhs`, moved towards `rhs` by `clampedDelta` at most.
    static float ClampedMove(float lhs, float rhs, float clampedDelta);

    /// The rotation about a unit axis. The fourth row and column are all zero, so apply it with mapVector.
    static QMatrix4x4 SetAxisAngle(const Vector3f& rotationAxis, float radians);
};

inline constexpr Vector3f Vector3f::zero{0, 0, 0};
inline constexpr Vector3f Vector3f::one{1, 1, 1};
inline constexpr Vector3f Vector3f::left{-1, 0, 0};
inline constexpr Vector3f Vector3f::right{1, 0, 0};
inline constexpr Vector3f Vector3f::up{0, 1, 0};
inline constexpr Vector3f Vector3f::down{0, -1, 0};
inline constexpr Vector3f Vector3f::forward{0, 0, 1};
inline constexpr Vector3f Vector3f::fwd = forward;
inline constexpr Vector3f Vector3f::back{0, 0, -1};

} // namespace Dunmoral::Data

template <>
struct std::hash<Dunmoral::Data::Vector3f> {
    size_t operator()(const Dunmoral::Data::Vector3f& vector) const {
        return static_cast<size_t>(vector.GetHashCode());
    }
};
