/*
 * Checks the arithmetic of the two float vectors against values worked out by hand or by Qt. The
 * emphasis is on degenerate input: zero and tiny vectors, factors out of range, a time step of
 * zero. The vectors convert to and from Qt's own, so one table can compare results of different
 * kinds.
 */
#include "framework/Geometry/Vector2f.h"
#include "framework/Geometry/Vector3f.h"
#include "tests/support/Printers.h"
#include "tests/support/Raises.h"

namespace {

using Dunmoral::Data::Vector2f;
using Dunmoral::Data::Vector3f;
using Testing::IsNear;
using V = Vector3f;

// Three bare floats without padding, so an array of vectors can be copied as raw floats.
static_assert(sizeof(Vector3f) == 3 * sizeof(float) && std::is_trivially_copyable_v<Vector3f>);
// Being a static_assert, this also requires the operators to work at compile time, mixed with a Qt
// vector.
static_assert(Vector2f::up * 2 - QVector2D(1, 0) == Vector2f(-1, 2));

TEST(FloatVectorTest, Algebra) {
    // The square of 1e-30 underflows to 0 in a float, yet the vector must keep its direction.
    // Project takes the vector first and Exclude the normal first. An angle with a zero vector
    // counts as 90 degrees. Some rows pack three scalar results into one vector.
    const std::pair<QVector3D, QVector3D> cases[] = {
        {V(3, 4).normalized(), {0.6F, 0.8F, 0}},
        {V::zero.normalized(), {}},
        {V(1e-30F, 0).normalized(), {1, 0, 0}},
        {V::ClampMagnitude({3, 4}, 2.5F), {1.5F, 2, 0}},
        {V::Lerp(V::zero, V::one, 1.5F), {1, 1, 1}},
        {V::LerpUnclamped(V::zero, V::one, 1.5F), {1.5F, 1.5F, 1.5F}},
        {V::Max({1, 5, 2}, {3, 4, 2}) - V::Min({1, 5, 2}, {3, 4, 2}), {2, 1, 0}},
        {V::MoveTowards({}, {10, 0}, 3), {3, 0, 0}},
        {V::MoveTowards({}, {10, 0}, 20), {10, 0, 0}},
        {V::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}},
        {V::Project({2, 3, 4}, {}), {}},
        {V::Exclude({0, 5, 0}, {2, 3, 4}), {2, 0, 4}},
        {V::Reflect({1, -1}, V::up), {1, 1, 0}},
        {V::OrthoNormalVectorFast(V::forward), {0, -1, 0}},
        {{V::ClampedMove(5, 2, 1), V::ClampedMove(5, 5.5F, 1), V::ClampedMove(5, 9, 1)}, {4, 5.5F, 6}},
        {{V::Angle(V::right, V::up), V::Angle({}, V::up), V::Angle(V::right, V::left)}, {90, 90, 180}},
    };
    for (const auto& entry : cases)
        EXPECT_THAT(entry.first, IsNear(entry.second)) << "row " << &entry - cases;
}

TEST(FloatVectorTest, TheAxisAngleMatrixTurnsAsAQuaternionDoes) {
    const V axis = V(1, 2, 3).normalized();
    // The angle is in radians: π/3 is the quaternion's 60 degrees.
    const QMatrix4x4 matrix = V::SetAxisAngle(axis, std::numbers::pi_v<float> / 3);
    EXPECT_THAT(matrix.mapVector({4, -5, 6}),
                IsNear(QQuaternion::fromAxisAndAngle(axis, 60).rotatedVector({4, -5, 6})));
    // The corner element stays 0, so the matrix suits directions, as mapVector treats them, and
    // not points.
    EXPECT_EQ(matrix(3, 3), 0);
}

TEST(FloatVectorTest, OrthoNormalizeGivesEveryVectorADirection) {
    const auto frame = [](V normal, V tangent, V binormal) {
        V::OrthoNormalize(normal, tangent, binormal);
        return std::array{normal, tangent, binormal};
    };
    // Taking the upward part out of (3, 1, 0) leaves (3, 0, 0), hence right; the binormal loses
    // its parts along both and ends as back.
    EXPECT_EQ(frame({0, 2, 0}, {3, 1, 0}, {1, 1, -4}), (std::array{V::up, V::right, V::back}));
    // A zero vector, or one parallel to an earlier axis, is replaced by an axis perpendicular to
    // those already set.
    EXPECT_EQ(frame({}, {2, 0, 0}, {}), (std::array{V::right, V::up, V::forward}));
}

TEST(FloatVectorTest, SmoothDampKeepsToItsSpeedAndStopsAtItsTarget) {
    Vector2f velocity;
    Vector2f position = Vector2f::SmoothDamp({}, {10, 0}, velocity, 1, 100, 0.5F);
    // 20 / 2.715 ≈ 7.37, so the step ends near 2.63, and the velocity is the same 7.37.
    EXPECT_NEAR(position.x, 10 - 20 / 2.715F, 1e-4F);
    EXPECT_NEAR(velocity.x, 20 / 2.715F, 1e-4F);

    velocity = {};
    // A top speed of 1 over a smoothing time of 1 limits the distance considered to 1 instead of
    // 10.
    EXPECT_NEAR(Vector2f::SmoothDamp({}, {10, 0}, velocity, 1, 1, 0.5F).x, 1 - 2 / 2.715F, 1e-4F);

    // At this speed the step would overshoot, so it ends exactly on the target and the velocity
    // drops to zero.
    velocity = {500, 0};
    EXPECT_EQ(Vector2f::SmoothDamp(position, {10, 0}, velocity, 1, 100, 0.5F), Vector2f(10, 0));
    EXPECT_EQ(velocity, Vector2f::zero);

    velocity = {1, 2};
    // A step of no time changes nothing, and neither zero may lead to a division by zero.
    EXPECT_EQ(Vector2f::SmoothDamp({2, 0}, {10, 0}, velocity, 0, 1e9F, 0), Vector2f(2, 0));
    EXPECT_EQ(velocity, Vector2f(1, 2));
}

TEST(FloatVectorTest, IndexesComparesAndPrints) {
    V vector(1, 2);
    vector[2] = 0.5F;
    EXPECT_EQ(vector.ToString(), "(1, 2, 0.5)");
    EXPECT_EQ(Vector2f(1, 2.5F).ToString(".2f"), "(1.00, 2.50)");
    EXPECT_RAISES(vector[3], "Invalid Vector3f index!");
    EXPECT_RAISES(Vector2f::one[-1], "Invalid Vector2f index!");

    EXPECT_NE(Vector2f(1, 2), Vector2f(1, 2.000001F));
    // Negating left gives (1, -0, -0), which equals right and so must have the same hash.
    EXPECT_EQ(std::hash<V>()(-V::left), std::hash<V>()(V::right));
}

} // namespace
