/*
 * Adds checks for very short vectors to Normalize and Angle, and leaves the rest to Vector3f,
 * whose Project already handles a zero direction.
 */
#include "framework/Geometry/Directions.h"

#include "framework/Geometry/Vector3f.h"

namespace Dunmoral::Directions {

QVector3D Normalize(const QVector3D& vector) {
    const float length = vector.length();
    return length > 1e-5F ? vector / length : QVector3D();
}

float Angle(const QVector3D& a, const QVector3D& b) {
    // Without this check a zero vector would give 90 degrees, as Vector3f counts it as square to
    // every other.
    return a.length() * b.length() < 1e-15F ? 0 : Data::Vector3f::Angle(a, b);
}

QVector3D Project(const QVector3D& vector, const QVector3D& direction) {
    return Data::Vector3f::Project(vector, direction);
}

} // namespace Dunmoral::Directions
