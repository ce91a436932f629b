/*
 * Draws known points and lines in a real window, grabs the picture and measures it by colour,
 * position, thickness or number of changed pixels. Points enter as a cloud message or a PCD file,
 * pass through the cloud renderer into the ring of containers, and are drawn by the scene view.
 * Picture ties this together: it lets time run until the reader, the containers and the scene have
 * caught up, so settings must be changed before it is called. Tests that need another environment
 * variable repeat themselves in a child process.
 */
#include "Scripts/Settings.h"
#include "engine/drawing/SceneView.h"
#include "tests/support/Clouds.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/window/Journey.h"
#include "tests/support/window/Snippet.h"

#include <QProcess>
#include <QQuickWindow>
#include <QtTest/qtesttouch.h>

namespace Quorvel {
namespace {

using namespace Testing;
using Render3D::CloudContainerType;
using Types::ViewMode;

/// The place and the number of the pixels in a picture that have one colour.
struct Patch {
    QRect rect;
    int pixels = 0;
};

// The largest difference in a single channel, with alpha left out: (255, 128, 128) against (255,
// 127, 130) gives 2.
int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The tolerance of 2 absorbs rounding in blending and conversion. The rectangle encloses every
// match, so one stray pixel stretches it; without a match it stays null and the count is 0.
Patch Find(const QImage& picture, const QColor& color) {
    Patch patch;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Uniting with a null rectangle returns the other one, so the first match sets the
            // bounds without a special case.
            if (Difference(picture.pixel(x, y), color.rgb()) <= 2)
                patch = {patch.rect.united({x, y, 1, 1}), patch.pixels + 1};
        }
    }
    return patch;
}

// Walks over the size of the first picture, so the second must be at least as large. Differences
// of up to 2 are ignored, as in Find.
int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += Difference(a.pixel(x, y), b.pixel(x, y)) > 2 ? 1 : 0;
    }
    return count;
}

/// The thickest that the pixels of one colour lie anywhere: at each of them, the shorter of the two runs through it,
/// across and down. A line of width w is at most w √2 thick at any slant; a shape that it folds into is much thicker.
int Thickness(const QImage& picture, const QColor& color) {
    // The bounds are tested before the pixel is read, which also ends a run at the picture's edge.
    const auto has = [&](QPoint at) {
        return picture.rect().contains(at) && Difference(picture.pixel(at), color.rgb()) <= 2;
    };
    const auto runThrough = [&](QPoint at, QPoint step) {
        // Both directions count the starting pixel, so one is taken off in advance: from the third
        // pixel of a run of five, -1 + 3 + 3 = 5.
        int length = -1;
        for (const QPoint way : {step, -step}) {
            for (QPoint next = at; has(next); next += way)
                ++length;
        }
        return length;
    };
    int thickest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (has({x, y}))
                thickest = std::max(thickest, std::min(runThrough({x, y}, {1, 0}), runThrough({x, y}, {0, 1})));
        }
    }
    return thickest;
}

/// The 3D view alone in the real window.
struct ViewApp : ScriptedApp {
    ViewApp() {
        app.windows.home.TurnOff();
        app.windows.recordReplay.TurnOn();
    }
};

struct View3DJourney : Journey<ViewApp> {
    Screens::View3D& view = app.view3d;
    Render3D::CloudManager& ring = *view.cloudManager;
    Engine::SceneView& sceneView = *Window().findChild<Engine::SceneView*>();
    Engine::Transform& cam = *view.fingerEvent->cam;

    // The old containers are dropped first, so that the new ones are all made with the new type
    // and size. The defaults give 4 × 16384 = 65536 slots, enough for the 60'000 points asked for
    // the building.
    void Use(CloudContainerType type, std::uint32_t containerSize = 16384, std::uint32_t containerCount = 4) {
        ring.SetContainerCount(0);
        ring.cloudContainerType = type;
        ring.TargetContainerPointCount = containerSize;
        ring.SetContainerCount(containerCount);
    }

    void Receive(const Points& points) {
        view.cloudRender->SetUpdateEnabled(true);
        Ros().cloud.ReceiveMessage(CloudMessage(points));
    }

    /// The window, once all that is on its way has been drawn.
    QImage Picture() {
        See(*view.window);
        // Time moves at least once before the conditions are tested. Right after a change nothing
        // may be queued yet, and they would hold too early.
        do
            Advance(0.2);
        while (view.cloudRender->cloudReader.Count() > 0 ||
               std::ranges::any_of(ring.containers, &Render3D::CloudContainer::needApply));
        EXPECT_TRUE(WaitUntil([this] { return sceneView.IsUpToDate(); }));
        return Window().grabWindow();
    }

    /// Runs the current test anew in a process with that variable, as Qt and the driver read theirs only once.
    /// True in that process.
    static bool RerunWith(const char* variable, const QString& value) {
        // This ends the recursion: the child finds the variable set and runs the test body. The
        // parent gets false and must return, since its own process still has the old value.
        if (qEnvironmentVariable(variable) == value)
            return true;
        const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("env", {QString(variable) + '=' + value, QCoreApplication::applicationFilePath(),
                              QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
        // No time limit is set here. The exit status is checked besides the code because a code
        // means nothing after a crash; the child's merged output becomes the failure message.
        EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0)
            << process.readAll().toStdString();
        return false;
    }
};

struct RendererJourney : View3DJourney, testing::WithParamInterface<CloudContainerType> {};

TEST_P(RendererJourney, DrawsEachPointInItsPlaceColourSizeAndTransparency) {
    // Not a multiple of anything, and the points go into the last slots.
    Use(GetParam(), 300);
    // With 300 slots to a container, this leaves three before the end of the first.
    ring.index = 297;
    ring.SetPointSize(10);
    // One plain background colour makes the blended colour below predictable.
    view.camera->skyColor = view.camera->groundColor = Qt::white;
    Settings::viewMode = ViewMode::FPV;
    // Both points lie 4 ahead, the red one 1 to the left and the blue one 1 up, and both have
    // intensity 0.
    Receive({{4, 1, 0, 255, 0, 0, 0}, {4, 0, 1, 0, 0, 255, 0}});

    QImage picture = Picture();
    const QPoint middle = picture.rect().center();
    const Patch red = Find(picture, Qt::red);
    const Patch blue = Find(picture, Qt::blue);
    // Half the height over the tangent of half the angle is the focal length in pixels, and a
    // point 1 aside at 4 ahead appears a quarter of that from the middle. At a height of 600 and
    // 60° that is 520 / 4 = 130.
    const int quarter = qRound(picture.height() / 2.0 / std::tan(qDegreesToRadians(view.camera->fieldOfView / 2)) / 4);
    EXPECT_LE((red.rect.center() - (middle - QPoint(quarter, 0))).manhattanLength(), 2) << "ahead and to the left";
    EXPECT_LE((blue.rect.center() - (middle - QPoint(0, quarter))).manhattanLength(), 2) << "ahead and above";
    // A point is a square, so size 10 covers 10 × 10 pixels.
    EXPECT_EQ(red.pixels, 100);

    ring.SetPointSize(4);
    ring.SetPointTransparency(0.5F);
    // Half red over white is (255, 127.5, 127.5), and size 4 covers 16 pixels. The blue point
    // blends to another colour and isn't counted.
    EXPECT_EQ(Find(Picture(), {255, 128, 128}).pixels, 16);

    // Full opacity has to return first, or white would mix into the intensity colour. Equal
    // intensities give both points the same colour, hence 2 × 16 = 32.
    ring.SetPointTransparency(1);
    Settings::cloudType = Types::CloudType::IntensityBased;
    EXPECT_EQ(Find(Picture(), {48, 18, 59}).pixels, 32);
}

TEST_P(RendererJourney, DrawsNothingForSlotsNeverWritten) {
    Use(GetParam());
    view.radioPlayerNone.tap();
    const QImage empty = Picture();
    // This point is out of sight but makes its container be drawn, with the rest of the slots
    // unwritten. None of those may leave a mark.
    Receive({{-50, 0, 0}});
    EXPECT_EQ(DifferingPixels(Picture(), empty), 0);

    // Shows that a point close to the origin would be noticed, which gives the check above its
    // meaning.
    Receive({{0.01F, 0, 0}});
    EXPECT_GT(DifferingPixels(Picture(), empty), 0);
    view.cloudRender->Reset();
    EXPECT_EQ(DifferingPixels(Picture(), empty), 0);
}

// Takes the types from the enum, so a new one is tested without a change here. The names also
// serve as the filter when a single case is run.
INSTANTIATE_TEST_SUITE_P(, RendererJourney, testing::ValuesIn(Common::EnumValues<CloudContainerType>()),
                         [](const auto& test) { return Common::EnumName(test.param).toStdString(); });

TEST_F(View3DJourney, TheRenderersAgreeOnTheBuilding) {
    const QString file = WritePcd(DataPath("Preview.pcd"), BuildingPoints(60'000));
    Settings::viewMode = ViewMode::FV;
    const QImage empty = Picture();
    for (const auto colouring : {Types::CloudType::TrueColorBased, Types::CloudType::HeightBased}) {
        Settings::cloudType = colouring;
        std::vector<QImage> pictures;
        for (const auto type : Common::EnumValues<CloudContainerType>()) {
            Use(type);
            // Use has thrown the containers away, so the file is set again to fill the new ones.
            view.cloudRender->filePath = file;
            pictures.push_back(Picture());
            // The first type is compared with itself and gives 0; later ones are compared with the
            // first.
            EXPECT_LT(DifferingPixels(pictures.back(), pictures.front()), 50) << Common::EnumName(type).toStdString();
        }
        // Renderers that drew nothing would agree as well, so the building must also stand out
        // from the empty view.
        EXPECT_GT(DifferingPixels(pictures.front(), empty), 40'000);
    }
}

TEST_F(View3DJourney, GivesAnOverviewOfALoadedCloudWhereverItLies) {
    // A grid of 10 × 10 green points far from the origin, and one point much farther off. Were the
    // view fitted to that one too, the grid's 72 units would be lost in a span of about 8500.
    Points points;
    for (int x = 500; x < 580; x += 8) {
        for (int y = 0; y < 30; y += 3)
            points.push_back({static_cast<float>(x), static_cast<float>(y), 40, 0, 255, 0});
    }
    points.push_back({9000, 9000, 9000});
    Settings::viewMode = ViewMode::FV;
    view.cloudRender->filePath = WritePcd(DataPath("Preview.pcd"), points);

    const QImage picture = Picture();
    const Patch green = Find(picture, Qt::green);
    // Four pixels each for 95 of the 100 points, which leaves room for a few that overlap or are
    // cut.
    EXPECT_GT(green.pixels, 95 * 4);
    EXPECT_GT(green.rect.width(), picture.width() / 2);
}

TEST_F(View3DJourney, TheTrajectoryKeepsItsWidthOnScreenHoweverNearItPasses) {
    const struct {
        const char* name;
        std::vector<QVector3D> path;
        QVector3D eye;
        QVector3D target;
    } cases[]{
        {"beside the camera", {{0.03F, -0.02F, -2}, {0.03F, -0.02F, 3}}, {}, {0, 0, 1}},
        {"through the near plane", {{0.3F, -0.3F, 2}, {-0.01F, 0.004F, 0.03F}, {-0.3F, 0.2F, -1}}, {}, {0, 0, 1}},
        {"ending at the camera", {{0.4F, -0.6F, 4}, {0.1F, -0.3F, 1}, {0, 0, 0}}, {}, {0, 0, 1}},
        {"far below it", {{-8, 0, -2}, {0, 0, 3}, {8, 0, -1}}, {0, 30, -20}, {}},
    };
    const QColor path(255, 0, 255);
    view.camera->relief = 0;
    // Both colours are the same, so the whole line can be matched by one colour.
    view.odomRender->trajectory->SetColor(path, path);
    Settings::viewMode = ViewMode::None;
    view.radioPlayerNone.tap();
    for (const auto& [name, points, eye, target] : cases) {
        view.odomRender->trajectory->SetPositions(points);
        cam.SetPosition(eye);
        cam.LookAt(target);
        const QImage picture = Picture();
        // A line that isn't drawn has thickness 0 and would pass the next check.
        EXPECT_GT(Find(picture, path).pixels, 20) << name;
        EXPECT_LE(Thickness(picture, path), 5) << name;
    }
}

/// A replay draws no trajectory of its own: this one is given the walk, to show the line over a preview.
TEST_F(View3DJourney, TheTrajectoryOverAReplayedPreviewInEachViewMode) {
    Settings::viewMode = ViewMode::FV;
    view.cloudRender->filePath = WritePcd(DataPath("Preview.pcd"), BuildingPoints(60'000));
    // The result is dropped; the call is made to have the preview loaded and drawn before the walk
    // begins.
    Picture();
    view.odomRender->SetUpdateEnabled(true);
    for (const Engine::Ros::Odometry& pose : WalkedPoses(88)) {
        Ros().odom.ReceiveMessage(pose);
        Advance(0.1);
    }
    for (const ViewMode mode : Common::EnumValues<ViewMode>()) {
        Settings::viewMode = mode;
        Picture();
        Screenshot("view3d-trajectory-" + Common::EnumName(mode).toLower());
    }
    // Flown down to stand just over the start of the walk, where the path comes by the camera.
    const QVector3D start = view.odomRender->trajectory->Positions().at(5);
    // PlaceCamera is given an offset from the focus, so the focus position is taken off the wanted
    // place.
    view.fingerEvent->PlaceCamera(start + QVector3D(0.1F, 0.15F, 0) - view.fingerEvent->focus->Position());
    Picture();
    Screenshot("view3d-trajectory-fv-close");
}

TEST_F(View3DJourney, DrawsOnlyWhatHasChangedAndOnlyWhileShown) {
    const QImage before = Picture();
    // Taken after a finished picture: asking for another without a change must not raise it.
    const int drawn = sceneView.PicturesDrawn();
    Picture();
    EXPECT_EQ(sceneView.PicturesDrawn(), drawn);

    view.window->TurnOff();
    SeeNo(*view.window);
    // Changed while hidden. The counter must stand still now, and the line must appear once the
    // window is back.
    view.odomRender->trajectory->SetPositions({{-1, 0, 0}, {1, 0, 2}});
    int frames = 0;
    // Counts how often the condition is polled, to give the hidden view several chances to draw.
    ASSERT_TRUE(WaitUntil([&frames] { return ++frames > 10; }));
    EXPECT_EQ(sceneView.PicturesDrawn(), drawn);

    view.window->TurnOn();
    EXPECT_GT(DifferingPixels(Picture(), before), 200);
}

TEST_F(View3DJourney, FollowsTheWindowsSizeAndPixelRatio) {
    if (!RerunWith("QT_SCALE_FACTOR", "2"))
        return;
    Settings::viewMode = ViewMode::FPV;
    ring.SetPointSize(5);
    Receive({{4, 0, 0, 255, 0, 0}});
    // Draws at the old size first, so the resize has to update a view that is already in use.
    Picture();
    Resize({900, 400});

    const QImage picture = Picture();
    EXPECT_EQ(view.camera->pixelSize, QSize(1800, 800));
    // At a ratio of 2 the window is 1800 × 800 pixels and a point of size 5 covers 10. Centred on
    // (900, 400), it starts at (895, 395).
    EXPECT_EQ(Find(picture, Qt::red).rect, QRect(895, 395, 10, 10));
}

TEST_F(View3DJourney, SaysSoWithoutOpenGlEs31) {
    if (!RerunWith("MESA_GLES_VERSION_OVERRIDE", "3.0"))
        return;
    See(Translated("无法显示三维视图"));
    // Exactly one line: the message must not be repeated with each frame.
    EXPECT_EQ(log.Count("needs OpenGL ES 3.1"), 1);
    Screenshot("view3d-unsupported");
}

TEST_F(View3DJourney, MouseAndFingersMoveTheCameraUnlessTheyBeginOnAControl) {
    const auto button = ShowSnippet(Window(), "Item { Button { objectName: 'button'; text: 'A' } }");
    // Had this drag reached the camera, it would have turned it by 60°, going by the 20° for 100
    // pixels below.
    Drag(Named("button"), {300, 0});
    EXPECT_NEAR(cam.Heading(), 0, 0.01);
    Drag(*view.window, {100, 0});
    EXPECT_NEAR(cam.Heading(), 20, 0.01);

    const float distance = cam.Position().length();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(&Window(), screen.get()); };
    // The third finger must not disturb the pinch of the first two. Each sequence is sent when its
    // temporary object is destroyed at the end of the statement.
    touch().press(0, {400, 300}).press(1, {600, 300}).press(2, {10, 10});
    Frames();
    touch().move(0, {375, 300}).move(1, {625, 300}).move(2, {12, 10});
    touch().release(0, {375, 300}).release(1, {625, 300}).release(2, {12, 10});
    Frames();
    // The fingers go from 200 to 250 apart. That growth of 50 / 200 takes a quarter off the
    // distance.
    EXPECT_NEAR(cam.Position().length(), distance * 0.75, 0.01);

    // One notch towards the user moves the camera out again, from 0.75 of the old distance to
    // beyond 0.8.
    QWheelEvent wheel({400, 300}, Window().mapToGlobal(QPointF(400, 300)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&Window(), &wheel);
    Frames();
    EXPECT_GT(cam.Position().length(), distance * 0.8);
}

TEST_F(View3DJourney, TwoThumbsFlyTheFreeView) {
    const auto sticks = ShowSnippet(Window(), R"(Row {
        id: row
        required property View3D view
        readonly property Scheme surface: Theme.dark
        CircleJoystick { view: row.view }
        VerticalJoystick { view: row.view }
    })",
                                    {{"view", QVariant::fromValue(&view)}});
    SeeNo(*view.circleJoystick);
    Settings::viewMode = ViewMode::FV;
    // Points near the top of one stick and the bottom of the other, turned into window coordinates
    // for the touch events.
    const QPoint ahead = See(*view.circleJoystick).mapToScene({65, 5}).toPoint();
    const QPoint down = See(*view.verticalJoystick).mapToScene({20, 115}).toPoint();
    Picture();
    Screenshot("view3d-joysticks");
    // Read after the picture, when the camera has settled in the free view.
    const QVector3D start = cam.Position();

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(&Window(), screen.get()).press(0, ahead).press(1, down);
    Advance(2);
    QTest::touchEvent(&Window(), screen.get()).release(0, ahead).release(1, down);
    Frames();
    const QVector3D moved = cam.Position() - start;
    // Another second without fingers: the last check fails if the camera drifts on after release.
    Advance(1);

    EXPECT_GT(moved.z(), 5);
    // Both sticks must act together and equally fast: with 6 forward, the height may change by
    // -5.4 to -6.6.
    EXPECT_NEAR(moved.y(), -moved.z(), moved.z() / 10);
    EXPECT_THAT(cam.Position() - start, IsNear(moved));
}

} // namespace
} // namespace Quorvel
