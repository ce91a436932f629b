/*
 * Holds the vector operations that need roots, trigonometry or branches. Both OrthoNormalize
 * overloads remove from each vector its share along the ones before it, and fall back on a
 * computed direction when nothing is left.
 */
#include "framework/Geometry/Vector3f.h"

namespace Dunmoral::Data {
namespace {

Vector3f UnitOr(const Vector3f& vector, const Vector3f& fallback) {
    return vector.magnitude() > 0 ? vector.normalized() : fallback;
}

} // namespace

void Vector3f::OrthoNormalize(Vector3f& normal, Vector3f& tangent) {
    normal = UnitOr(normal, right);
    // Needs `normal` at unit length already, or the projection would be scaled wrongly. A tangent
    // parallel to the normal leaves zero and takes the fallback.
    tangent = UnitOr(tangent - normal * Dot(normal, tangent), OrthoNormalVectorFast(normal));
}

void Vector3f::OrthoNormalize(Vector3f& normal, Vector3f& tangent, Vector3f& binormal) {
    OrthoNormalize(normal, tangent);
    const Vector3f rest = binormal - tangent * Dot(tangent, binormal) - normal * Dot(normal, binormal);
    binormal = UnitOr(rest, Cross(normal, tangent));
}

Vector3f Vector3f::OrthoNormalVectorFast(const Vector3f& normal) {
    // Keeps two components whose joint length is at least about 0.7, so normalizing never divides
    // by nearly zero. For (0, 0, 1) the other form would be all zero.
    const bool nearZ = std::abs(normal.z) > std::numbers::sqrt2_v<float> / 2;
    return (nearZ ? Vector3f(0, -normal.z, normal.y) : Vector3f(-normal.y, normal.x, 0)).normalized();
}

// From 2 towards 10 by 3 gives 5, and towards 4 gives 4, without overshooting.
float Vector3f::ClampedMove(float lhs, float rhs, float clampedDelta) {
    const float delta = rhs - lhs;
    return delta > 0 ? lhs + std::min(delta, clampedDelta) : lhs - std::min(-delta, clampedDelta);
}

QMatrix4x4 Vector3f::SetAxisAngle(const Vector3f& rotationAxis, float radians) {
    const auto [x, y, z] = rotationAxis;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float k = 1 - c;
    QMatrix4x4 matrix;
    matrix.setRow(0, {c + x * x * k, x * y * k - z * s, y * s + z * x * k, 0});
    matrix.setRow(1, {z * s + x * y * k, c + y * y * k, y * z * k - x * s, 0});
    matrix.setRow(2, {z * x * k - y * s, x * s + y * z * k, c + z * z * k, 0});
    matrix.setRow(3, {});
    return matrix;
}

} // namespace Dunmoral::Data
