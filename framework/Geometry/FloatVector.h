/*
 * Gives a vector class its arithmetic, lengths, angles and easing, with no data of its own. Vector
 * derives from FloatVector<Vector, ...>, and Self casts down to it to reach the real members. The
 * work is done axis by axis over Vector::Components, chiefly in Combine and Dot, so the number of
 * axes does not matter here. Vector must be constructible from EngineVector, and its default value
 * must be zero, because normalized and Project use it as the zero vector.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/core/FrameTime.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Dunmoral::Data {

/// The algebra that Vector2f and Vector3f share. `Vector` lists its members in `Components` and names itself in `Name`.
template <typename Vector, typename EngineVector>
class FloatVector {
public:
    constexpr float& operator[](int index) { return Self().*Component(index); }
    constexpr float operator[](int index) const { return Self().*Component(index); }

    friend constexpr Vector operator+(const Vector& a, const Vector& b) { return Combine(a, b, std::plus()); }
    friend constexpr Vector operator-(const Vector& a, const Vector& b) { return Combine(a, b, std::minus()); }
    friend constexpr Vector operator+(const Vector& a, const EngineVector& b) { return a + Vector(b); }
    friend constexpr Vector operator-(const Vector& a, const EngineVector& b) { return a - Vector(b); }
    friend constexpr Vector operator-(const Vector& a) { return a * -1; }
    // Filled spreads `d` over the axes, so that Combine serves scalars as well as vectors.
    friend constexpr Vector operator*(const Vector& a, float d) { return Combine(a, Filled(d), std::multiplies()); }
    friend constexpr Vector operator*(float d, const Vector& a) { return a * d; }
    // Dividing by zero gives infinities or NaN, not an error, so normalized, MoveTowards and
    // Project test for zero first.
    friend constexpr Vector operator/(const Vector& a, float d) { return Combine(a, Filled(d), std::divides()); }

    /// Exact, unlike the engine's fuzzy comparison.
    friend constexpr bool operator==(const Vector& a, const Vector& b) { return a.Equals(b); }
    constexpr bool Equals(const Vector& other) const {
        // A vector with a NaN in it equals nothing, not even itself.
        return std::ranges::all_of(Vector::Components, [&](auto axis) { return Self().*axis == other.*axis; });
    }

    constexpr float sqrMagnitude() const { return Dot(Self(), Self()); }
    static constexpr float SqrMagnitude(const Vector& a) { return a.sqrMagnitude(); }

    float magnitude() const {
        double sum = 0; // The square of a very short vector is zero as a float.
        // Double helps long vectors as well: an axis of 1e30 squares to 1e60, far beyond the
        // largest float, yet the length still fits one.
        for (const auto axis : Vector::Components)
            sum += static_cast<double>(Self().*axis) * Self().*axis;
        return static_cast<float>(std::sqrt(sum));
    }
    static float Magnitude(const Vector& a) { return a.magnitude(); }

    /// The zero vector stays zero.
    Vector normalized() const { return Equals({}) ? Self() : Self() / magnitude(); }
    static Vector Normalize(const Vector& value) { return value.normalized(); }
    void Normalize() { Self() = normalized(); }

    static constexpr Vector Scale(const Vector& a, const Vector& b) { return Combine(a, b, std::multiplies()); }
    constexpr void Scale(const Vector& scale) { Self() = Scale(Self(), scale); }

    static constexpr float Dot(const Vector& lhs, const Vector& rhs) {
        float sum = 0;
        for (const auto axis : Vector::Components)
            sum += lhs.*axis * rhs.*axis;
        return sum;
    }

    static float Distance(const Vector& a, const Vector& b) { return (a - b).magnitude(); }

    /// In degrees. A zero vector stands square to every other.
    static float Angle(const Vector& from, const Vector& to) {
        return static_cast<float>(std::acos(static_cast<double>(Cosine(from, to))) * (180 / std::numbers::pi));
    }

    /// In radians.
    static float AngleBetween(const Vector& from, const Vector& to) { return std::acos(Cosine(from, to)); }

    static Vector ClampMagnitude(const Vector& vector, float maxLength) {
        // (3, 4) held to 2 gives (1.2, 1.6). An infinite maxLength stays infinite when squared and
        // nothing exceeds it, so the vector comes back unchanged; SmoothDamp's default maxSpeed
        // relies on this.
        return vector.sqrMagnitude() > maxLength * maxLength ? vector.normalized() * maxLength : vector;
    }

    static constexpr Vector Lerp(const Vector& a, const Vector& b, float t) {
        // The ends are returned as they are, since a + (b - a) can miss `b` by a rounding error.
        if (t <= 0)
            return a;
        return t >= 1 ? b : LerpUnclamped(a, b, t);
    }
    static constexpr Vector LerpUnclamped(const Vector& a, const Vector& b, float t) { return a + (b - a) * t; }

    static constexpr Vector Max(const Vector& lhs, const Vector& rhs) { return Combine(lhs, rhs, std::ranges::max); }
    static constexpr Vector Min(const Vector& lhs, const Vector& rhs) { return Combine(lhs, rhs, std::ranges::min); }

    static Vector MoveTowards(const Vector& current, const Vector& target, float maxDistanceDelta) {
        const float distance = Distance(current, target);
        // From (0, 0) towards (3, 4), a step of 2 gives (1.2, 1.6) and one of 5 or more gives the
        // target itself. The test for zero matters when the step is negative, which moves away
        // from the target and would otherwise divide by zero.
        if (maxDistanceDelta >= distance || distance == 0)
            return target;
        return current + (target - current) / distance * maxDistanceDelta;
    }

    static constexpr Vector Project(const Vector& vector, const Vector& onNormal) {
        const float sqrLength = onNormal.sqrMagnitude();
        // Dividing by the squared length means that onNormal need not be a unit vector: (3, 4)
        // onto (2, 0) is (2, 0) * 6 / 4, so (3, 0).
        return sqrLength == 0 ? Vector() : onNormal * Dot(vector, onNormal) / sqrLength;
    }

    static constexpr Vector Reflect(const Vector& inDirection, const Vector& inNormal) {
        // Here inNormal must have unit length, as nothing divides by it: (1, -1) off (0, 1) gives
        // (1, 1).
        return inDirection + inNormal * (-2 * Dot(inDirection, inNormal));
    }

    /// One step of a critically damped spring, which never passes its target.
    static Vector SmoothDamp(const Vector& current, const Vector& target, Vector& currentVelocity, float smoothTime,
                             float maxSpeed = std::numeric_limits<float>::infinity(),
                             float deltaTime = static_cast<float>(Engine::FrameTime::Delta())) {
        // The floor keeps omega finite for a smoothTime of zero. The caller must keep
        // currentVelocity between steps, as it is both read and written.
        smoothTime = std::max(0.0001F, smoothTime);
        const float omega = 2 / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x); // Close to exp(-x).
        // Capping the distance caps the speed: a far target is replaced for this step by the
        // nearer point current - change.
        const Vector change = ClampMagnitude(current - target, maxSpeed * smoothTime);
        const Vector drift = (currentVelocity + omega * change) * deltaTime;
        // On one axis, going from 0 to 10 at rest with a smoothTime of 1 and a deltaTime of 0.5:
        // omega is 2, x is 1 and decay is 0.368. Change and drift are both -10, so the output is
        // 10 - 20 * 0.368, about 2.63, and the new velocity is about 7.37.
        const Vector output = (current - change) + (change + drift) * decay;

        // Positive when the output lies beyond the real target, seen from `current`. The step then
        // ends on the target with no velocity, so the next one starts at rest.
        const bool overshot = Dot(target - current, output - target) > 0;
        currentVelocity = overshot ? Vector() : (currentVelocity - omega * drift) * decay;
        return overshot ? target : output;
    }

    /// "(1, 2.5)", or with a format such as ".2f" "(1.00, 2.50)".
    QString ToString(const QString& format = {}) const {
        QStringList texts;
        // An empty format makes "{0:}", which asks for the default form.
        for (const auto axis : Vector::Components)
            texts.append(Engine::Format("{0:" + format + '}', Self().*axis));
        return '(' + texts.join(", ") + ')';
    }

protected:
    /// The two zeros are equal, and so hash alike.
    static constexpr std::int32_t Hash(float value) { return value == 0 ? 0 : std::bit_cast<std::int32_t>(value); }

private:
    constexpr Vector& Self() { return static_cast<Vector&>(*this); }
    constexpr const Vector& Self() const { return static_cast<const Vector&>(*this); }

    // Returns a pointer to a member, not a value, so that one range check serves both the reading
    // and the writing operator[].
    static constexpr auto Component(int index) {
        if (index < 0 || index >= std::ssize(Vector::Components))
            throw std::out_of_range(fmt::format("Invalid {0} index!", Vector::Name));
        return Vector::Components[static_cast<std::size_t>(index)];
    }

    static constexpr Vector Filled(float value) {
        Vector result;
        for (const auto axis : Vector::Components)
            result.*axis = value;
        return result;
    }

    // `a` is a copy that becomes the result, so the caller's operands stay as they are.
    static constexpr Vector Combine(Vector a, const Vector& b, auto operation) {
        for (const auto axis : Vector::Components)
            a.*axis = operation(a.*axis, b.*axis);
        return a;
    }

    static float Cosine(const Vector& from, const Vector& to) {
        // Rounding can put the product of two unit vectors just above 1, where acos would return
        // NaN.
        return std::clamp(Dot(from.normalized(), to.normalized()), -1.0F, 1.0F);
    }
};

} // namespace Dunmoral::Data
