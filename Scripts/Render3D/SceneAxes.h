#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <cmath>

// The device's frame is right-handed (x forward, y left, z up) and the scene's left-handed (x right, y up, z forward).
namespace Quorvel::Render3D {

constexpr QVector3D ToScenePosition(float x, float y, float z) {
    return {-y, z, x};
}

inline QQuaternion ToSceneRotation(float x, float y, float z, float w) {
    return {w, y, -z, -x};
}

template <std::floating_point... Numbers>
bool AreFinite(Numbers... numbers) {
    return (std::isfinite(numbers) && ...);
}

} // namespace Quorvel::Render3D
