/*
 * Checks the order in which a scene runs its components' steps, what inactive parents and failing
 * steps do to it, and how transforms combine. Each Witness appends its steps to one list shared
 * through the fixture, and a test takes the list, which empties it, before it goes on to the next
 * phase.
 */
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::IsNear;

/// Notes its steps as "<object> <step>".
struct Witness : Component {
    // Keeps a reference to the list, which therefore has to outlive the component.
    explicit Witness(QStringList& steps) : steps(steps) {}

    void Note(const QString& step) { steps.append(Object().Name() + ' ' + step); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnMessage(const QString& method, const QString& payload) override { Note(method + payload); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame)
            onFrame();
    }

    QStringList& steps;
    std::function<void()> onFrame;
};

struct SceneTest : testing::Test, Testing::TestRuntime {
    // Quits while the list still exists. The scene belongs to the base and would otherwise outlive
    // the list, to which its witnesses still write "quit" and "destroy".
    ~SceneTest() override { scene.Quit(); }

    Witness& Add(const QString& name) { return scene.Create<Witness>(name, steps); }
    QStringList TakeSteps() { return std::exchange(steps, {}); }

    QStringList steps;
};

TEST_F(SceneTest, StepsRunInPhases) {
    Add("a");
    Add("b");
    scene.Start();
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "b create", "a start", "b start"));

    Add("c");
    // The message is delivered in the next frame, before "c" starts, although "c" was created at
    // once.
    scene.SendMessage("b", "Log", "!");
    Frames();
    EXPECT_THAT(TakeSteps(), ElementsAre("c create", "b Log!", "c start", "a frame", "b frame", "c frame"));

    scene.Quit();
    // Objects quit in the order of their creation but are destroyed in reverse.
    EXPECT_THAT(TakeSteps(), ElementsAre("a quit", "b quit", "c quit", "c destroy", "b destroy", "a destroy"));
}

TEST_F(SceneTest, AnInactiveParentHoldsItsChildrenBack) {
    SceneObject& parent = scene.CreateObject("parent");
    const Witness& child = parent.CreateChild("child").AddComponent<Witness>(steps);
    parent.SetActive(false);
    scene.Start();
    Frames();
    EXPECT_THAT(TakeSteps(), ElementsAre("child create"));
    EXPECT_EQ(scene.FindComponent<Witness>(), nullptr);
    // The child exists and was created, but the plain search above passes over it while its parent
    // is inactive.
    EXPECT_EQ(scene.FindComponent<Witness>(Scene::Search::IncludeInactive), &child);

    parent.SetActive(true);
    Frames();
    EXPECT_THAT(TakeSteps(), ElementsAre("child start", "child frame"));
}

TEST_F(SceneTest, AStepMayDestroyItsObjectOrThrowWithoutHarmingOthers) {
    Witness& doomed = Add("a");
    const WeakRef<Witness> reference(&doomed);
    Event<> event;
    event.AddListener(&doomed, [] { FAIL() << "called after its owner was destroyed"; });
    // Destroys its own object in the middle of a frame, then raises the event: the listener tied
    // to that object must already be silent.
    doomed.onFrame = [&] {
        doomed.Object().Destroy();
        event.Invoke();
    };
    // The step is noted before it throws, so "b frame" shows up in both frames and "broken" is
    // logged twice.
    Add("b").onFrame = [] { throw Error("broken"); };
    Add("c");
    scene.Start();
    TakeSteps();

    Frames(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("a frame", "a destroy", "b frame", "c frame", "b frame", "c frame"));
    EXPECT_FALSE(reference);
    EXPECT_EQ(log.Count("broken"), 2);
}

TEST(TransformTest, TurnsAreLeftHandedAndFollowTheParent) {
    Transform parent;
    parent.SetPosition({0, 0, -4});
    // A quarter turn about the origin takes (0, 0, -4) to (-4, 0, 0) and turns forward from +z to
    // +x.
    parent.RotateAround({}, Axis::Up, 90);
    EXPECT_THAT(parent.Position(), IsNear(QVector3D(-4, 0, 0)));
    EXPECT_THAT(parent.Forward(), IsNear(Axis::Right));
    EXPECT_NEAR(parent.Heading(), 90, 1e-3);

    Transform child(&parent);
    child.localPosition = {0, 0, 1};
    // One unit along the parent's forward, now +x, gives -4 + 1 = -3.
    EXPECT_THAT(child.Position(), IsNear(QVector3D(-3, 0, 0)));
    // The target is given in world space, straight towards -z, so the child's right points to -x
    // whatever its parent's turn.
    child.LookAt({-3, 0, -5});
    EXPECT_THAT(child.Right(), IsNear(-Axis::Right));
    // Looks straight along the up axis, where up alone can't settle the roll, so only forward is
    // checked.
    child.LookAt({-3, 9, 0});
    EXPECT_THAT(child.Forward(), IsNear(Axis::Up));
}

} // namespace
