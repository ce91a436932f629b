/*
 * Exercises the control point list, the sampling of a new point and the deletion of one. The
 * fixture brings the scan into its recording state, opens the control points and answers the first
 * list, so the tests start with three points. Each action then sends a request that the test
 * accepts, refuses, fails or leaves open. Passes moves the sampling forward, and toasts and the
 * progress text tell how it ended.
 */
#include "tests/support/ScanApp.h"

namespace Quorvel {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr auto List = "/ctrl_point/get_list";
// The list holds 1, 2 and 3, so 4 is the number proposed for the next point.
constexpr auto Insert = "/ctrl_point/insert?id=4&time_stay=10";

struct CtrlPointManagerTest : ScanTest {
    Screens::ControlPoints& points = app.scan.controlPoints;
    CtrlPointManager& manager = *points.manager;
    UI::ProgressDialog& sampling = *manager.progressDialog;

    CtrlPointManagerTest() {
        GoThrough(Types::StateRecordType::StateRecord);
        panel.BtnCtrlPoint.tap();
        // The numbers arrive unsorted; the rows are expected as PT1, PT2, PT3.
        Http().Reply(List, R"({"code":0,"data":[3,1,2]})");
    }

    UI::CtrlPointCell& Row(int index) { return manager.list.AcquireCell<UI::CtrlPointCell>(index); }

    QStringList Names() {
        QStringList names;
        for (int i = 0; i < manager.list.Count(); ++i)
            names << Row(i).TextIndex.Text();
        return names;
    }

    void AddProposedPoint() {
        points.btnAdd.tap();
        points.btnConfirmInsert.tap();
    }
};

TEST_F(CtrlPointManagerTest, AFailedRefreshKeepsTheList) {
    // The second reply holds a good number before the bad entry, so a list filled while reading
    // would show PT7. The third is no JSON at all and brings no toast.
    for (const auto& [reply, message] :
         {std::pair{Refused, "刷新失败！"}, {R"({"code":0,"data":[7,{}]})", "刷新失败！"}, {"<html>", ""}}) {
        manager.UpdateList();
        Http().Reply(List, reply);
        EXPECT_EQ(TakeToast(), message);
        EXPECT_THAT(Names(), ElementsAre("PT1", "PT2", "PT3"));
    }

    points.btnAdd.tap();
    // One step down from the proposed 4 gives 3, which is taken: the dialog stays open and nothing
    // is sent.
    manager.ValueRangeCtrlPointInsertDialog->MinusOnce();
    points.btnConfirmInsert.tap();
    EXPECT_EQ(TakeToast(), "控制点名称已使用");
    EXPECT_TRUE(manager.CtrlPointInsertDialog.IsOn());
    EXPECT_TRUE(Http().Requests("/insert").empty());
}

TEST_F(CtrlPointManagerTest, SamplingTakesTenSecondsWhileTheListIsRefreshed) {
    AddProposedPoint();
    Http().Reply(Insert, Accepted);
    EXPECT_TRUE(Http().IsPending(List));
    // Each pass adds one per cent, so 99 leave the dialog open and the hundredth finishes it. The
    // list request is still unanswered and does not hold this up.
    Passes(99);
    EXPECT_EQ(sampling.TextProgress.Text(), "99%");
    EXPECT_TRUE(sampling.IsOn());
    Passes();
    EXPECT_EQ(sampling.TextProgress.Text(), "采集完成");
    EXPECT_FALSE(sampling.IsOn());
}

TEST_F(CtrlPointManagerTest, APointThatWasNotAddedIsNeverCalledFinished) {
    // Refused, failed, and never answered: in the last case the sampling gives up by itself within
    // 201 passes.
    const std::function<void()> failures[] = {
        [this] { Http().Reply(Insert, Refused); },
        [this] { Http().Fail(Insert); },
        [this] { Passes(201); },
    };
    for (const auto& fail : failures) {
        AddProposedPoint();
        fail();
        EXPECT_EQ(TakeToast(), "添加失败！");
        EXPECT_FALSE(sampling.IsOn());
        // Passes enough for a whole sampling go by, and the text still shows a percentage: the
        // progress has really stopped.
        Passes(100);
        EXPECT_THAT(sampling.TextProgress.Text(), HasText("%"));
    }
}

TEST_F(CtrlPointManagerTest, OnlyThePointConfirmedLastIsDeleted) {
    // Asks for the first point and then closes the dialog. The request below must name id 2, so
    // nothing of this choice may linger.
    Row(0).BtnDelete.tap();
    manager.CtrlPointDeleteDialog.close();
    for (const bool accepted : {false, true}) {
        Row(1).BtnDelete.tap();
        EXPECT_THAT(manager.TextNoteCtrlPointDeleteDialog.Text(), HasText("PT2"));
        manager.BtnYesCtrlPointDeleteDialog.tap();
        Http().Reply("/ctrl_point/delete?id=2", accepted ? Accepted : Refused);
        EXPECT_EQ(TakeToast(), accepted ? "删除成功！" : "删除失败！");
        // The list is asked for again just after an accepted deletion; a refusal leaves it as it
        // is.
        EXPECT_EQ(Http().IsPending(List), accepted);
    }
    EXPECT_EQ(Http().Requests("/delete").size(), 2U);
}

} // namespace
} // namespace Quorvel
