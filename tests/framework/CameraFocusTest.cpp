/*
 * Checks the geometry that moves a camera until a box fills the screen or a rectangle on it. The
 * helpers measure how far the box's corners lie from the line of sight and which half-angle the
 * view offers; FocusBounds turns these into a position. The fixture's camera has a field of view
 * of 90 degrees and a wide screen, so its height is the tighter limit, with a half-angle of 45.
 */
#include "engine/core/Error.h"
#include "engine/drawing/MeshRenderer.h"
#include "framework/Geometry/CameraFocusExtension.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Dunmoral::CameraFocusExtension;
using Testing::IsNear;

struct CameraFocusTest : testing::Test, Testing::TestRuntime {
    CameraFocusTest() {
        camera.fieldOfView = 90;
        camera.pixelSize = {2000, 1000};
    }

    Engine::Camera& camera = scene.Create<Engine::Camera>("Camera");
    Engine::Transform& transform = camera.Object().GetTransform();
    const Engine::Bounds box{{5, 0, 0}, {1, 1, 1}};

    /// Half the box's depth, and what its half diagonal needs in a half-angle of 45 degrees.
    const float distance = 1 + std::sqrt(2.0F);
};

TEST_F(CameraFocusTest, MeasuresABoxAgainstALine) {
    EXPECT_FLOAT_EQ(GetDistanceToLine({7, 1, 0}, {}, {2, 0, 0}), 1);
    // A line without direction shrinks to its starting point: 9 + 16 = 25.
    EXPECT_FLOAT_EQ(GetSqrDistanceToLine({3, 4, 0}, {}, {}), 25);

    std::array<QVector3D, 8> corners;
    // All eight corners lie √2 from this line, and the tie goes to Min on the near face. The
    // offset is half the depth, 1, whatever the length of the direction.
    const auto [point, offset] = GetMaxOutPointAndOffset(box, {0, 0, 20}, {5, 0, -20}, box.center, corners);
    EXPECT_EQ(point, box.Min());
    EXPECT_FLOAT_EQ(offset, 1);

    const Engine::Bounds flat{{5, 3, 0}, {0, 0, 1}};
    EXPECT_EQ(GetMaxOutPointAndOffset(flat, {0, 0, 1}, {5, 3, -20}, flat.center, corners).point, flat.Min());

    // On a tall screen the width is the tighter limit: tan 45° · 500/1000 = 0.5.
    camera.pixelSize = {500, 1000};
    EXPECT_NEAR(GetCameraViewPortAngle(camera, transform.Forward()), qRadiansToDegrees(std::atan(0.5F)), 1e-3F);
}

TEST_F(CameraFocusTest, FramesOnTheWholeScreen) {
    // The margin of 0.5 stretches the distance by half, to about 3.62.
    FocusBounds(camera, box, 0.5F, true);
    EXPECT_THAT(transform.Position(), IsNear(QVector3D(5, 0, -1.5F * distance)));
    EXPECT_THAT(transform.Forward(), IsNear(Engine::Axis::Forward));

    transform.SetPosition({-30, 0, 0});
    // With false the line of sight runs from the camera's present position to the box, so from the
    // left it looks right.
    FocusBounds(camera, box, 0, false);
    EXPECT_THAT(transform.Position(), IsNear(QVector3D(5 - distance, 0, 0)));
    EXPECT_THAT(transform.Forward(), IsNear(Engine::Axis::Right));

    // From the box's own centre there is no direction to look in, so the camera stays as it is.
    transform.SetPosition(box.center);
    FocusBounds(camera, box, 0, false);
    EXPECT_THAT(transform.Position(), IsNear(box.center));
    EXPECT_THAT(transform.Forward(), IsNear(Engine::Axis::Right));

    // A box with no breadth across the line of sight is framed from its near face, wherever the origin is.
    transform.SetPosition({5, 3, -30});
    FocusBounds(camera, {{5, 3, 0}, {0, 0, 1}}, 0, false);
    EXPECT_THAT(transform.Position(), IsNear(QVector3D(5, 3, -1)));
}

TEST_F(CameraFocusTest, FramesInARectangle) {
    // Height 250 times scale 2 is 500, half the screen, so the half-angle shrinks to 22.5 degrees
    // and the camera stands at z ≈ -4.41.
    const RectTransform halfHeight{{1000, 500}, {2000, 250}, {1, 2}};
    EXPECT_THAT(GetInfoOnFocusBounds(camera, box, halfHeight, 0).position,
                IsNear(QVector3D(5, 0, -1 - std::sqrt(2.0F) / std::tan(qDegreesToRadians(22.5F)))));

    FocusBounds(camera, box, {{1500, 250}, {400, 400}}, 0);
    // The box's centre has z = 0, so the camera's negated z is its depth.
    EXPECT_THAT(camera.ScreenToWorldPoint({1500, 250, -transform.Position().z()}), IsNear(box.center));

    EXPECT_THROW(FocusBounds(camera, box, RectTransform(), 0), Engine::Error);
}

TEST_F(CameraFocusTest, BoundsEncloseTheActiveRenderersBelow) {
    transform.SetPosition({0, -3, 0});
    Engine::SceneObject& child = camera.Object().CreateChild("Child");
    child.AddComponent<Engine::MeshRenderer>().SetBounds(box);
    Engine::SceneObject& hidden = child.CreateChild("Hidden");
    hidden.AddComponent<Engine::MeshRenderer>().SetBounds({{100, 0, 0}, {}});
    hidden.SetActive(false);

    // The camera's own position (0, -3, 0) counts too: with the box up to (6, 1, 1) this spans x 0
    // to 6 and y -3 to 1. The inactive child at x = 100 is left out.
    EXPECT_EQ(GetBoundsWithRender(camera), (Engine::Bounds{{3, -1, 0}, {3, 2, 1}}));
}

} // namespace
