/*
 * Checks the simulated building, the walk through it, and the scans and pictures taken on the way.
 * Most tests read the one shared World, while the tests of collisions and of ray casting build
 * their own ShapeTree from the same model. Geometry is tested by properties, such as speed,
 * clearance and share of points, so the building may change within those bounds. Coordinates are
 * relative to the start of the walk, where x points forward and y to the left.
 */
#include "simulator/world/World.h"

#include "simulator/world/Building.h"
#include "simulator/world/ShapeTree.h"

#include <gtest/gtest.h>

#include <future>
#include <tuple>

namespace Simulator {
namespace {

using namespace Scenery;

const World& TheWorld() {
    return World::Shared();
}

bool IsSignBlue(QRgb colour) {
    return qRed(colour) < 30 && qBlue(colour) > 150;
}

/// The mean column of the sign's blue in a picture, as a share of its width.
double SignColumn(const QImage& picture) {
    double sum = 0, count = 0;
    for (int y = 0; y < picture.height() / 2; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (IsSignBlue(picture.pixel(x, y))) {
                sum += x;
                ++count;
            }
        }
    }
    // Without any blue pixel this is 0 / 0, a NaN, which fails greater-than and less-than checks
    // alike. A picture that lacks the sign can therefore not pass.
    return sum / count / picture.width();
}

TEST(World, TheWalkStartsAtTheOriginAndIsASmoothClosedLoop) {
    const Pose start = TheWorld().PoseAt(0);
    EXPECT_LT(start.position.length(), 1e-4);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    EXPECT_GT(std::abs(start.orientation.scalar()), 0.99999);

    constexpr double Step = 0.1;
    // Runs from a second before the loop to a second after it, so the seam is crossed and times
    // outside the loop must work too.
    for (double seconds = -1; seconds < TheWorld().LoopSeconds() + 1; seconds += Step) {
        const Pose now = TheWorld().PoseAt(seconds);
        const Pose next = TheWorld().PoseAt(seconds + Step);
        const Vector forward = now.orientation * Vector(1, 0, 0);
        // The speed along the view direction must stay between 0.70 and 1.00 a second, which rules
        // out jumps as well as walking sideways.
        ASSERT_NEAR(Dot(next.position - now.position, forward) / Step, 0.85, 0.15) << seconds;
        // A dot product above 0.99 allows a turn of about 8 degrees in a tenth of a second.
        ASSERT_GT(Dot(forward, next.orientation * Vector(1, 0, 0)), 0.99) << seconds;
    }
}

TEST(World, TheWalkerBumpsIntoNothing) {
    const ShapeTree shapes(ModelBuilding());
    for (double seconds = 0; seconds < TheWorld().LoopSeconds(); seconds += 0.2) {
        // Probes 16 directions at three levels of the body, so that low furniture is noticed as
        // well as walls. Each needs 0.3 of free space.
        for (const float height : {0.0f, -0.55f, -1.0f}) {
            const Vector body = TheWorld().PoseAt(seconds).position + Up * height;
            for (float angle = 0; angle < 2 * Pi; angle += 0.4f)
                ASSERT_FALSE(shapes.Blocks({body, Polar(1, angle)}, 0.3f)) << seconds << " s, height " << height;
        }
    }
}

TEST(World, TheTreeFindsWhatTestingEveryShapeFinds) {
    const ShapeTree shapes(ModelBuilding());
    Random random(1);
    for (int trial = 0; trial < 500; ++trial) {
        // Every fifth ray is parallel to an axis, which makes the box test divide by zero.
        const Vector slanted = Unit(Polar(1, random.Between(-Pi, Pi), random.Between(-1, 0.5f)));
        const Ray ray{TheWorld().PoseAt(trial).position, trial % 5 == 0 ? Vector(0, -1, 0) : slanted};
        // Starts at the range limit, so a ray that hits nothing expects a distance of exactly 100
        // from Cast and false from Blocks.
        float nearest = 100;
        for (const Shape& shape : shapes.Shapes())
            nearest = std::min(nearest, shape.Intersect(ray));
        ASSERT_NEAR(shapes.Cast(ray, 100).distance, nearest, 1e-3) << trial;
        ASSERT_EQ(shapes.Blocks(ray, 100), nearest < 100) << trial;
    }
}

TEST(World, AScanHasExactlyThePointsAskedForAndRepeatsOnAnyThread) {
    // Among the cases are no points at all, a span of no length, and one that runs backwards from
    // 5 to 4. Each must still give the exact count.
    const struct {
        double from, to;
        std::size_t count;
    } cases[]{{0, 0.1, 0}, {3, 3, 1}, {0, 0.1, 1000}, {85, 95, 1237}, {5, 4, 200}, {0, 1e7, 300}};
    for (const auto& test : cases) {
        const auto scan = [&] { return TheWorld().Scan(test.from, test.to, test.count); };
        // The explicit policy forces a second thread. The default one could put the call off until
        // get(), and the two scans would never overlap.
        auto again = std::async(std::launch::async, scan);
        const std::vector<ScanPoint> points = scan();
        EXPECT_EQ(points.size(), test.count);
        EXPECT_TRUE(std::ranges::equal(points, again.get(), [](const ScanPoint& a, const ScanPoint& b) {
            return std::tie(a.x, a.y, a.z, a.r, a.g, a.b, a.intensity) ==
                   std::tie(b.x, b.y, b.z, b.r, b.g, b.b, b.intensity);
        }));
    }
}

TEST(World, TheLoopCoversEveryRoomAlikeAndUsesTheWholeIntensityRange) {
    constexpr int Count = 30000;
    int rooms[2][3]{};
    int intensityBands[8]{};
    for (const ScanPoint& point : TheWorld().Scan(0, TheWorld().LoopSeconds(), Count)) {
        ASSERT_GT(point.z, -1.33f);
        // The comparisons count as 0 or 1 and so form the indices: a point at x = 10, y = 6 goes
        // to rooms[1][1].
        ++rooms[point.y > 4.5f][(point.x > 6.5f) + (point.x > 16)];
        ++intensityBands[point.intensity / 32];
    }
    // An even spread would give each of the six cells 5000 points, and each must have more than
    // 3000.
    for (const auto& row : rooms)
        EXPECT_GT(std::ranges::min(row), Count / 10);
    EXPECT_GT(std::ranges::min(intensityBands), Count / 50);
}

TEST(World, TheSignIsNotMirrored) {
    // From the start the board spans y = 3.95 to -1.55. Only an L at its right end has nothing at its upper right.
    int upperLeft = 0, upperRight = 0;
    for (const ScanPoint& point : TheWorld().Scan(4, 5, 60000)) {
        if (point.x > 7.7f && point.x < 7.85f && point.z > 0.5f && point.z < 1) {
            // Both strips are 0.25 wide and begin 0.25 inside the board's ends: 3.95 - 0.25 = 3.7
            // and -1.55 + 0.25 = -1.3. Left is the larger y, as seen from the start.
            upperLeft += point.y > 3.45f && point.y < 3.7f;
            upperRight += point.y > -1.3f && point.y < -1.05f;
        }
    }
    EXPECT_GT(upperLeft, 20);
    EXPECT_EQ(upperRight, 0);
}

TEST(World, EachCameraLooksToItsOwnSide) {
    const QSize size(101, 75);
    const QImage left = TheWorld().Photograph(0, CameraSide::Left, size);
    EXPECT_EQ(left.size(), size);
    EXPECT_EQ(left.format(), QImage::Format_RGB888);
    // The sign is ahead of the walker, so the left camera has it towards its right edge and the
    // right camera towards its left. Swapped or mirrored cameras fail.
    EXPECT_GT(SignColumn(left), 0.6);
    EXPECT_LT(SignColumn(TheWorld().Photograph(0, CameraSide::Right, size)), 0.3);
    EXPECT_TRUE(TheWorld().Photograph(0, CameraSide::Left, {}).isNull());
}

TEST(World, TheOverviewFramesAnyCloud) {
    const QSize size(65, 49);
    const ScanPoint farAway[]{{500, -300, 20, 255, 0, 0, 0}};
    // Pixel (32, 24) is the centre of a 65 by 49 picture, where a lone point must appear however
    // far it is from the origin.
    EXPECT_GT(qRed(World::Overview(farAway, size).pixel(32, 24)), 200);
    EXPECT_EQ(World::Overview({}, size).size(), size);
    EXPECT_TRUE(World::Overview(farAway, {}).isNull());
}

} // namespace
} // namespace Simulator
