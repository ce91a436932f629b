/*
 * Checks how received poses become the drawn trajectory, the announced events and the place of the
 * marker model. Each test runs the whole scripted app, sends poses through its ROS manager and
 * moves time on so that OdomRender picks them up. The view mode then decides whether the marker
 * follows the latest pose and whether its model is shown.
 */
#include "Scripts/Controller/GameEntry.h"
#include "Scripts/Events/OdomUpdateEventArgs.h"
#include "Scripts/Settings.h"
#include "tests/support/ScriptedApp.h"

namespace Quorvel::Render3D {
namespace {

using namespace Testing;
using namespace testing;

struct OdomRenderTest : testing::Test, ScriptedApp {
    OdomRender& odom = *app.view3d.odomRender;
    PlayerAnimator& marker = *app.view3d.playerAnimator;

    OdomRenderTest() {
        Start();
        odom.SetUpdateEnabled(true);
    }

    void Receive(const std::vector<Engine::Ros::Pose>& poses) {
        for (const auto& pose : poses)
            Ros().odom.ReceiveMessage({pose});
        // The poses are handled as time runs, so nothing can be checked before this.
        Advance(0.2);
    }

    QStringList ShownModels() const {
        QStringList names;
        for (const Engine::SceneObject* model : marker.Players) {
            // The state in the hierarchy also counts a model as hidden when one of its parents is
            // switched off.
            if (model->IsActiveInHierarchy())
                names.append(model->Name());
        }
        return names;
    }
};

TEST_F(OdomRenderTest, DrawsAndAnnouncesEveryFinitePoseInTheScenesAxes) {
    std::vector<QVector3D> announced;
    const Dunmoral::Event::GameEventHandler note([&announced](const auto& /*sender*/, auto& e) {
        announced.push_back(dynamic_cast<Events::OdomUpdateEventArgs&>(e).Position);
    });
    GameEntry::Event->Subscribe(Events::OdomUpdateEventArgs::EventId, note);
    const double null = std::nan("");
    // Only the first and fourth poses are usable. 1e300 is finite as a double but too large for
    // the float that the scene uses, and a bad rotation discards its position too.
    Receive({{{1, 0, 0}}, {{null, 0, 0}}, {{0, 1e300, 0}}, {{1, 2, 3}, {0.1, 0.2, 0.3, 0.9}}, {{}, {0, 0, 0, null}}});

    EXPECT_THAT(odom.trajectory->Positions(), ElementsAre(QVector3D(0, 0, 1), QVector3D(-2, 3, 1)));
    EXPECT_EQ(announced, odom.trajectory->Positions());
    // The position goes from (x, y, z) to (-y, z, x). This mirrors the axes, so the vector part of
    // the rotation changes sign as well: (0.1, 0.2, 0.3) becomes (0.2, -0.3, -0.1).
    EXPECT_EQ(odom.rotation.toVector4D(), QVector4D(0.2F, -0.3F, -0.1F, 0.9F));

    odom.Reset();
    odom.SetUpdateEnabled(false);
    Receive({{{7, 7, 7}}});
    odom.SetUpdateEnabled(true);
    // The pose that came while updates were off must not be drawn once they are on again.
    Receive({});
    EXPECT_THAT(odom.trajectory->Positions(), IsEmpty());
    // Reset clears the line but keeps the last pose.
    EXPECT_EQ(odom.position, QVector3D(-2, 3, 1));
}

TEST_F(OdomRenderTest, TheMarkerFollowsUnlessTheViewIsFree) {
    Settings::viewMode = Types::ViewMode::FV;
    Receive({{{1, 2, 3}}});
    EXPECT_EQ(marker.Object().GetTransform().Position(), QVector3D());

    Settings::viewMode = Types::ViewMode::TPP;
    Frames();
    // The pose from the free view was remembered, so the marker catches up without a new message.
    EXPECT_EQ(marker.Object().GetTransform().Position(), QVector3D(-2, 3, 1));
}

TEST_F(OdomRenderTest, ShowsOneMarkerModel) {
    EXPECT_THAT(ShownModels(), ElementsAre("Scanner"));
    app.view3d.radioPlayerDiablo.tap();
    EXPECT_THAT(ShownModels(), ElementsAre("Diablo"));
    marker.SetPlayerType("Ball");
    marker.SetPlayerType("scanner");
    marker.SetPlayerType(Types::PlayerType{4});
    // Names are matched by case and an unknown type changes nothing, so the last valid choice
    // stays.
    EXPECT_THAT(ShownModels(), ElementsAre("Ball"));

    Settings::viewMode = Types::ViewMode::FPV;
    Frames();
    EXPECT_THAT(ShownModels(), IsEmpty());
}

} // namespace
} // namespace Quorvel::Render3D
