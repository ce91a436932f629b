/*
 * Provides the vector, colour, box and rotation arithmetic on which the scenery is built.
 * Positions and colours are both QVector3D, so the compiler does not tell them apart. Bounds grows
 * through Min and Max, and Axes takes vectors into and out of a rotated frame by means of dot
 * products.
 */
#pragma once

#include <QQuaternion>
#include <QRgb>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Simulator::Scenery {

using Vector = QVector3D;
/// Red, green and blue from 0 to 1.
using Colour = QVector3D;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr Vector Up{0, 0, 1};

inline float Dot(Vector a, Vector b) {
    return Vector::dotProduct(a, b);
}

/// QVector3D's own length() and normalized() guard against overflow, which is too slow for every ray.
inline float Length(Vector v) {
    return std::sqrt(Dot(v, v));
}

inline Vector Unit(Vector v) {
    // `v` must not be zero: 1 / 0 is infinite, and 0 times that is NaN.
    return v * (1 / Length(v));
}

inline Vector Min(Vector a, Vector b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::min(a.z(), b.z())};
}

inline Vector Max(Vector a, Vector b) {
    return {std::max(a.x(), b.x()), std::max(a.y(), b.y()), std::max(a.z(), b.z())};
}

inline Vector Abs(Vector v) {
    return Max(v, -v);
}

inline Vector Mix(Vector a, Vector b, float share) {
    return a + (b - a) * share;
}

/// The point `radius` from the z axis, `angle` radians from +x.
inline Vector Polar(float radius, float angle, float z = 0) {
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

inline QQuaternion Yaw(float degrees) {
    return QQuaternion::fromAxisAndAngle(Up, degrees);
}

constexpr Colour FromRgb(QRgb rgb) {
    return Colour(static_cast<float>(qRed(rgb)), static_cast<float>(qGreen(rgb)), static_cast<float>(qBlue(rgb))) / 255;
}

inline std::uint8_t ToByte(float level) {
    // Clamping first keeps the product within 0 to 255, as the cast needs; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<std::uint8_t>(qRound(std::clamp(level, 0.0f, 1.0f) * 255));
}

inline QRgb ToRgb(Colour colour) {
    return qRgb(ToByte(colour.x()), ToByte(colour.y()), ToByte(colour.z()));
}

struct Ray {
    Vector origin;
    /// Of unit length.
    Vector direction;

    Vector At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box, empty until something is added.
struct Bounds {
    // Low above high marks the empty box: the first point added replaces both, and adding an empty
    // box changes nothing.
    Vector low{1e9f, 1e9f, 1e9f};
    Vector high{-1e9f, -1e9f, -1e9f};

    void Add(const Bounds& other) {
        low = Min(low, other.low);
        high = Max(high, other.high);
    }
    void Add(Vector point) { Add(Bounds{point, point}); }
    Vector Centre() const { return (low + high) / 2; }
    Vector Size() const { return high - low; }
    // Clamping the point to the box gives the nearest point in it, so the distance is 0 inside.
    // With a box from 0 to 1 on each axis, (3, 0.5, 0.5) is 2 away.
    float DistanceTo(Vector point) const { return Length(point - Min(Max(point, low), high)); }
};

/// Three perpendicular unit vectors.
struct Axes {
    Vector x, y, z;

    explicit Axes(const QQuaternion& turn) : x(turn * Vector(1, 0, 0)), y(turn * Vector(0, 1, 0)), z(turn * Up) {}
    // Undoes ToWorld without a matrix inverse, which works because the axes are perpendicular and
    // of unit length.
    Vector ToLocal(Vector v) const { return {Dot(v, x), Dot(v, y), Dot(v, z)}; }
    Vector ToWorld(Vector v) const { return x * v.x() + y * v.y() + z * v.z(); }
};

} // namespace Simulator::Scenery
