/*
 * Checks how touches, the wheel and the joysticks move the camera around the focus. The fixture
 * wires FingerEvent to a scripted TouchInput and two plain transforms, then plays gestures frame
 * by frame. The view mode decides whether the camera sits on the focus, trails it or stays where
 * it was put. Gestures take effect only when a frame runs, whereas the joystick handlers are
 * called directly and move the focus at once.
 */
#include "Scripts/Render3D/FingerEvent.h"

#include "tests/support/TestSettings.h"

namespace Quorvel::Render3D {
namespace {

using namespace Testing;
using Types::ViewMode;

struct FingerEventTest : testing::Test, TestRuntime {
    Engine::TouchInput& touch = scene.Create<Engine::TouchInput>("TouchInput");
    FingerEvent& rig = scene.Create<FingerEvent>("FingerEvent");
    Engine::Transform cam;
    Engine::Transform focus;

    FingerEventTest() {
        rig.cam = &cam;
        // The focus and the player are the same transform here, so moving the player by joystick
        // also moves what the camera looks at.
        rig.focus = rig.player = &focus;
        rig.fingerFilter = &touch;
        StartSettings(*this);
        Frames();
    }

    void Enter(ViewMode mode) {
        Settings::viewMode = mode;
        Frames();
    }

    void Face(float heading) { focus.SetRotation(QQuaternion::fromAxisAndAngle(Engine::Axis::Up, heading)); }

    /// Puts a finger down at each of `from`, moves them all to `to` in one frame, and lifts them in that frame.
    void Gesture(const std::vector<QVector2D>& from, const std::vector<QVector2D>& to) {
        // The starting places get a frame of their own, so the rig sees where the fingers were
        // before they move. The lift shares the frame of the move, which must still count.
        for (const auto& places : {from, to}) {
            Frames();
            for (std::size_t id = 0; id < places.size(); ++id)
                touch.Touch(static_cast<int>(id), places[id]);
        }
        touch.LiftAll();
        Frames();
    }

    // One finger stays at 0 while the other goes from 100 to 100 * scale, so their distance
    // changes by exactly that factor.
    void Pinch(float scale) { Gesture({{0, 0}, {100, 0}}, {{0, 0}, {100 * scale, 0}}); }
};

TEST_F(FingerEventTest, PlacesTheCameraByTheViewMode) {
    focus.SetPosition({1, 2, 3});
    Face(90);
    Enter(ViewMode::FPV);
    // The pinch must not pull the camera off the focus in this mode.
    Pinch(0.5F);
    EXPECT_THAT(cam.Position(), IsNear(focus.Position()));
    EXPECT_NEAR(cam.Heading(), 90, 1e-3);

    Enter(ViewMode::TPP);
    // The camera stands 4 behind the focus along z, 3 - 4 = -1, although the focus faces 90
    // degrees.
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(1, 2, -1)));

    rig.PlaceCamera({0, 3, -3});
    focus.SetPosition({});
    Enter(ViewMode::FV);
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(0, 3, -3)));

    // In this mode the camera no longer follows the focus.
    focus.SetPosition({5, 5, 5});
    Enter(ViewMode::None);
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(0, 3, -3)));
}

TEST_F(FingerEventTest, SwingsBehindTheFocusTheShortWayOnceTheFingersHaveRested) {
    Face(10);
    Gesture({{0, 0}}, {{-50, 3}});
    // Dragging 50 to the left turns the camera by -10 degrees, to 350. The slight vertical part of
    // the drag is ignored.
    EXPECT_NEAR(cam.Heading(), 350, 1e-3);
    Frames(200);
    EXPECT_NEAR(cam.Heading(), 350, 1e-3) << "no scan records";

    // A gesture with three fingers leaves the heading alone.
    Gesture({{0, 0}, {1, 0}, {2, 0}}, {{9, 9}, {50, 0}, {90, 0}});
    rig.SetFocusTraceEnabled(true);
    Frames(120);
    EXPECT_NEAR(cam.Heading(), 350, 1e-3);
    Frames();
    // The way from 350 to 10 is 20 degrees through 360 and 340 the other way, so the first step of
    // 2 goes up to 352.
    EXPECT_NEAR(cam.Heading(), 352, 1e-3);
    EXPECT_THAT(cam.Position() + cam.Forward() * 4, IsNear(QVector3D()));
}

TEST_F(FingerEventTest, ADiagonalDragTilts) {
    Gesture({{0, 0}}, {{-450, -450}});
    // With equal parts the vertical one wins: 450 at 0.2 degrees each tilts by 90, which puts the
    // camera right above the focus. A turn would have left it at height 0.
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(0, 4, 0)));
}

TEST_F(FingerEventTest, PinchAndWheelZoomWithinTheLimits) {
    Pinch(1.25F);
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(0, 0, -2)));

    rig.maxViewDistance = 3;
    // A zoom that would break a limit is refused as a whole, not cut to the limit, so the distance
    // stays 2.
    for (const float refused : {1.499F, 2.0F, 0.7F}) {
        Pinch(refused);
        EXPECT_THAT(cam.Position(), IsNear(QVector3D(0, 0, -2))) << refused;
    }

    touch.TurnWheel(1);
    // The second frame shows that one turn of the wheel counts once.
    Frames(2);
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(0, 0, -2 * 0.84F)));
}

TEST_F(FingerEventTest, JoysticksGatherSpeed) {
    rig.playerSpeedStep = 1;
    rig.playerSpeedMax = 2;
    // From here the camera looks towards +x, so pushing the stick forward moves the focus along x
    // and turns it to 90 degrees.
    rig.PlaceCamera({-3, 3, 0});
    for (const QVector2D value : {QVector2D(0, 0.5F), {0, 0}, {0, 1}, {0, 1}})
        rig.OnCircleJoystickSetValue(value);
    EXPECT_THAT(focus.Position(), IsNear(QVector3D(5, 0, 0)));
    EXPECT_NEAR(focus.Heading(), 90, 1e-3);

    rig.OnVerticalJoystickDown();
    for (const QVector2D value : {QVector2D(0, -1), {0, 0}, {0, -1}, {0, -1}})
        rig.OnVerticalJoystickSetValue(value);
    // The three values that aren't zero each move it by the maximum speed of 2, giving -6.
    EXPECT_THAT(focus.Position(), IsNear(QVector3D(5, -6, 0)));
    // The camera went along sideways, -3 + 5 = 2, but keeps its height of 3 while the focus sinks.
    EXPECT_THAT(cam.Position(), IsNear(QVector3D(2, 3, 0)));
}

TEST_F(FingerEventTest, DrawsAnArrowWithTwoBarbs) {
    Engine::LineRenderer line;
    FingerEvent::DrawArrow(line, {}, {5, 0, 0}, Qt::red, 2);

    const auto tip = IsNear(QVector3D(2, 0, 0));
    // A barb reaches back by the square root of 3 and sideways by 1, so it is 2 long and stands at
    // 30 degrees to the shaft. The line is one stroke, so it passes the tip again after each barb.
    const float back = 2 - std::sqrt(3.0F);
    EXPECT_THAT(line.Positions(), testing::ElementsAre(QVector3D(), tip, IsNear(QVector3D(back, 0, 1)), tip,
                                                       IsNear(QVector3D(back, 0, -1)), tip));
}

} // namespace
} // namespace Quorvel::Render3D
