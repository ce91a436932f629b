/*
 * A pair of floats that converts implicitly to and from QVector2D, so it can be passed to Qt code
 * directly. It hands its own type, its name and its list of members to the FloatVector base, and a
 * std::hash specialisation lets it serve as a key in unordered containers.
 */
#pragma once

#include "framework/Geometry/FloatVector.h"

#include <QVector2D>

#include <array>

namespace Dunmoral::Data {

struct Vector2f : FloatVector<Vector2f, QVector2D> {
    float x = 0;
    float y = 0;

    static constexpr const char* Name = "Vector2f";
    static constexpr std::array Components{&Vector2f::x, &Vector2f::y};
    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2f zero, one, left, right, up, down;

    constexpr Vector2f() = default;
    constexpr Vector2f(float x, float y) : x(x), y(y) {}
    constexpr Vector2f(QVector2D vector) : x(vector.x()), y(vector.y()) {}

    constexpr QVector2D ToVector2() const { return {x, y}; }
    constexpr operator QVector2D() const { return ToVector2(); }

    /// Takes a z too, for code that serves both sizes.
    constexpr void Set(float newX, float newY, float /*newZ*/ = 0) { *this = {newX, newY}; }

    // The shift makes the order of the components count: a plain XOR would give (1, 2) and (2, 1)
    // the same hash.
    constexpr std::int32_t GetHashCode() const { return Hash(x) ^ (Hash(y) << 2); }
};

inline constexpr Vector2f Vector2f::zero{0, 0};
inline constexpr Vector2f Vector2f::one{1, 1};
inline constexpr Vector2f Vector2f::left{-1, 0};
inline constexpr Vector2f Vector2f::right{1, 0};
inline constexpr Vector2f Vector2f::up{0, 1};
inline constexpr Vector2f Vector2f::down{0, -1};

} // namespace Dunmoral::Data

template <>
struct std::hash<Dunmoral::Data::Vector2f> {
    size_t operator()(const Dunmoral::Data::Vector2f& vector) const {
        return static_cast<size_t>(vector.GetHashCode());
    }
};
