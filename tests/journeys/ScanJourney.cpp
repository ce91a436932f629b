/*
 * Takes scans from the record button to the saved project, with the faults and refusals that can
 * come between. The first half runs against the simulated scanner: its initialising and saving
 * phases are held until the test calls FinishPhase, and its log of requests shows what the app
 * really sent. From ScanScreenJourney on, the test plays the scanner: it edits `status`, moves it
 * on with GoThrough and Passes, and answers the app's web requests one at a time. ScanPage and
 * HomePage carry the taps that the journeys share.
 */
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/SystemMonitor.h"
#include "engine/core/FrameTime.h"
#include "engine/drawing/SceneView.h"
#include "tests/journeys/pages/HomePage.h"
#include "tests/journeys/pages/ScanPage.h"
#include "tests/support/LiveApp.h"
#include "tests/support/ScanApp.h"
#include "tests/support/window/ItemTree.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Quorvel {
namespace {

using namespace Testing;
using Simulator::Fault;

/// By the scanner's software, which decides its API version.
struct ScanJourney : Journey<LiveApp>, testing::WithParamInterface<const char*> {
    // Initialising and saving are held, so each lasts until the test calls FinishPhase and its
    // screenshot cannot come too late. The version comes from the suite's parameter.
    ScanJourney()
        : Journey(Simulator::ScannerOptions{.softwareVersion = GetParam(),
                                            .cameraSize = {336, 252},
                                            .initTime = Simulator::Held,
                                            .saveTime = Simulator::Held}) {}

    ScanPage page{*this};
};

TEST_P(ScanJourney, FromTheRecordButtonToTheJobReport) {
    ASSERT_TRUE(WaitForStatus());
    HomePage(*this).OpenScanScreen();
    Screenshot("scan-ready");

    // The blank is dropped from the name, so the project is looked up below as "Easthall".
    page.NameProject("East hall");
    Screenshot("scan-placement");
    page.ConfirmPlacement();
    Screenshot("scan-initialising");

    scanner.FinishPhase();
    page.AwaitLiveData();
    Screenshot("scan-recording");

    // The fault stays until it is taken back with `false` below, so the message can be waited for
    // without haste. The scan itself goes on, and the page must show it again afterwards.
    scanner.SetFault(Fault::LinkLost);
    See(Translated("设备断连，请连接设备"));
    Screenshot("scan-disconnected");
    scanner.SetFault(Fault::LinkLost, false);
    page.AwaitScanning();

    page.Stop();
    Screenshot("scan-saving");
    // Ends the held saving phase; until then AwaitSaved would have nothing to find.
    scanner.FinishPhase();
    page.AwaitSaved();
    Screenshot("scan-saved");
    page.ConfirmSaved();
    page.OpenReport("Easthall");
    Screenshot("scan-report");
    EXPECT_EQ(scanner.Projects(), QStringList{"Easthall"});

    page.CloseReport();
    page.GoHome();
}

struct TrajectoryJourney : Journey<LiveApp> {
    TrajectoryJourney() : Journey(Simulator::ScannerOptions{.initTime = Simulator::Held}) {}

    ScanPage page{*this};
};

TEST_F(TrajectoryJourney, WhileScanningInEachViewMode) {
    ASSERT_TRUE(WaitForStatus());
    HomePage(*this).OpenScanScreen();
    page.NameProject("Trajectory");
    page.ConfirmPlacement();
    scanner.FinishPhase();
    page.AwaitScanning();
    // A reference to the live positions, not a copy, so the wait below sees the path grow.
    const auto& walked = app.view3d.odomRender->trajectory->Positions();
    ASSERT_TRUE(WaitUntil([&walked] { return walked.size() > 150; }));
    const auto& view = *Window().findChild<Engine::SceneView*>();
    for (const Types::ViewMode mode : Common::EnumValues<Types::ViewMode>()) {
        // Sets the mode directly instead of through a button. The count of pictures is taken after
        // this line: if 40 were drawn by then, the wait ends at 43.
        Settings::viewMode = mode;
        // The scan goes on, so the view is never quite up to date: two pictures begun since the switch will do.
        ASSERT_TRUE(WaitUntil([&view, drawn = view.PicturesDrawn()] { return view.PicturesDrawn() > drawn + 2; }));
        Screenshot("scan-trajectory-" + Common::EnumName(mode).toLower());
    }
}

/// The simulator's faults, seen as the operator sees them.
struct ScanFaultJourney : Journey<LiveApp> {
    // The resume test picks a project that it has not scanned itself, so the scanner starts with
    // two.
    ScanFaultJourney()
        : Journey(Simulator::ScannerOptions{
              .seededProjects = 2, .initTime = Simulator::Held, .saveTime = Simulator::Held}) {}

    // Expects the project to be named or picked already. The placement is confirmed first, because
    // that starts the held initialising phase which FinishPhase then ends.
    void StartScan() {
        page.ConfirmPlacement();
        scanner.FinishPhase();
        page.AwaitScanning();
    }

    /// From the home screen to a scan whose battery drains, until the countdown shows.
    void StartScanThatRunsLow(HomePage& home, const QString& project) {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE. The same goes for AwaitSavedOnReturn.
        ASSERT_TRUE(WaitForStatus());
        home.OpenScanScreen();
        page.NameProject(project);
        StartScan();
        scanner.SetFault(Fault::BatteryDraining);
        See(panel.countDownDialog->window);
    }

    /// The scanner saves the scan that it was told to stop, and the scan screen, opened again, says so.
    void AwaitSavedOnReturn(HomePage& home) {
        // Ends the held saving, then waits until the app's own status says that the scanner is
        // ready, and only then opens the scan screen. `systemInfo` can be empty, so it is tested
        // before it is read.
        scanner.FinishPhase();
        ASSERT_TRUE(WaitUntil([] {
            const auto& status = SystemMonitor::systemInfo;
            return status && status->record.statusCode == static_cast<int>(Types::StateRecordType::StateReady);
        }));
        home.OpenScanScreen();
        page.AwaitSaved();
    }

    ScanPage page{*this};
    UI::RecordPanel& panel = *app.scan.panel;
};

TEST_F(ScanFaultJourney, EachWarningIsShownAndALowBatteryEndsTheScan) {
    ASSERT_TRUE(WaitForStatus());
    HomePage(*this).OpenScanScreen();
    page.NameProject("Faults");
    StartScan();

    // Both warnings use the same dialog, so the first is confirmed and lifted before the second is
    // raised; otherwise the second tap could answer the first warning.
    for (const Fault fault : {Fault::RecorderWarning, Fault::LidarWarning}) {
        scanner.SetFault(fault);
        Tap(panel.DialogOnlyYes->BtnYes);
        scanner.SetFault(fault, false);
    }
    // Unlike the warnings, this hint asks for no answer: it has to go by itself once its cause is
    // lifted.
    scanner.SetFault(Fault::HintTilted);
    See(Translated("倾斜角度过大"));
    scanner.SetFault(Fault::HintTilted, false);
    SeeNo(Translated("倾斜角度过大"));

    scanner.SetFault(Fault::BatteryDraining);
    See(panel.countDownDialog->window);
    // Nobody touches the countdown. When it runs out the scan is stopped, the saving dialog
    // appears and the countdown closes.
    See(panel.statusDisplay.RemindRecordSaveDialog);
    SeeNo(panel.countDownDialog->window);
}

TEST_F(ScanFaultJourney, ALowBatteryEndsTheScanWhileTheOperatorIsAway) {
    HomePage home(*this);
    ASSERT_NO_FATAL_FAILURE(StartScanThatRunsLow(home, "Away"));
    page.GoHome();
    // Asks the scanner which requests it received, as the countdown's dialog belongs to the scan
    // screen that was left.
    ASSERT_TRUE(WaitUntil([&] { return !scanner.Requests("/record/stop").empty(); }));
    ASSERT_NO_FATAL_FAILURE(AwaitSavedOnReturn(home));
    Screenshot("scan-stopped-while-away");
    // Still one after the scan screen was opened again, so coming back does not repeat the stop.
    EXPECT_EQ(scanner.Requests("/record/stop").size(), 1);
}

TEST_F(ScanFaultJourney, ALowBatteryEndsTheScanThoughTheLinkDropsWhileTheOperatorIsAway) {
    using namespace std::chrono_literals;
    // A function and not a number, as the scanner's log has to be read afresh at each check.
    const auto stops = [this] { return scanner.Requests("/record/stop").size(); };
    HomePage home(*this);
    ASSERT_NO_FATAL_FAILURE(StartScanThatRunsLow(home, "Reach"));
    // Taken when the countdown is seen and before going home, so the limit below covers the whole
    // count, the lost link included.
    const double countdownSeen = Engine::FrameTime::Now();
    page.GoHome();

    // Out of reach for 3 s, by the scanner's own clock: the app lets go of the status and counts on without one.
    scanner.SetFault(Fault::LinkLost, 3s);
    See(Translated("请先连接扫描仪"));
    // Waits for the status to be gone before waiting for it to return. Without this step the next
    // wait could be met at once by the status from before the loss.
    ASSERT_TRUE(WaitUntil([] { return !SystemMonitor::systemInfo; }));
    Screenshot("home-link-lost-during-countdown");
    ASSERT_TRUE(WaitUntil([] { return SystemMonitor::systemInfo.has_value(); }));
    SeeNo(Translated("请先连接扫描仪"));
    EXPECT_EQ(stops(), 0) << "none while the scanner is out of reach";

    ASSERT_TRUE(WaitUntil([&] { return stops() > 0; }));
    // The half second above 9 is leeway. A countdown that stood still for the 3 s out of reach
    // would end near 12 s and fail.
    EXPECT_LT(Engine::FrameTime::Now() - countdownSeen, 9.5) << "9 s after the drop, as without the loss";
    ASSERT_NO_FATAL_FAILURE(AwaitSavedOnReturn(home));
    Screenshot("scan-saved-after-link-lost");
    EXPECT_EQ(stops(), 1);
}

TEST_F(ScanFaultJourney, AResumeThatFailsToRegisterOffersToStop) {
    ASSERT_TRUE(WaitForStatus());
    // Resuming is switched on and the fault set before the scan screen opens, so both hold by the
    // time a project can be picked.
    WorkingProjectMonitor::SetScanResumeEnable(true);
    scanner.SetFault(Fault::ResumeFailing);
    HomePage(*this).OpenScanScreen();
    UI::ProjectPreWorkDialog& preWork = *panel.projectPreWorkDialog;
    Tap(app.scan.btnRecord);
    Tap(preWork.tgl_continueScan);
    Tap(preWork.btn_selectProject);
    const QString base = "Office_east_wing";
    // A row's text is the project's name, a line break and more. Asking for the break as well
    // keeps a longer name, such as "Office_east_wing_2", from matching.
    Tap(Target(base, [&base](const QQuickItem& item) { return PlainText(item).startsWith(base + '\n'); }));
    // Two confirmations: the first closes the choice of project, the second the dialog that starts
    // the scan.
    Tap(preWork.panel_projSelect->btnYes);
    Tap(preWork.BtnYes);
    StartScan();

    See(Translated("配准失败提示"));
    Tap(panel.scanResumerDialog->BtnYes);
    See(panel.statusDisplay.RemindRecordSaveDialog);
}

// The names go by position, so the first value must stay the one below API v2.3 and the second the
// one on it.
INSTANTIATE_TEST_SUITE_P(Api, ScanJourney, testing::Values("v4.1", "v4.3"),
                         [](const auto& info) { return info.index == 0 ? "Before23" : "From23"; });

/// A scanner on API v2.3 of a model whose profile says v2.0, whose web API comes up 70 s after its bridge, as when it
/// boots slowly: by answering 503 until then, or by refusing connections.
struct SlowBootJourney : Journey<LiveApp>, testing::WithParamInterface<bool> {
    static constexpr std::chrono::seconds Boot{70};

    // The parameter picks how the web API is absent for 70 s. True delays it inside the simulator,
    // which answers 503; false leaves the delay at zero and closes the port through a fault. The
    // fault is set in the body because the scanner has to exist first.
    SlowBootJourney()
        : Journey(Simulator::ScannerOptions{.model = "Pelkane",
                                            .softwareVersion = "v4.3",
                                            .webApiDelay = GetParam() ? Boot : std::chrono::seconds(0),
                                            .initTime = Simulator::Held,
                                            .saveTime = Simulator::Held}) {
        if (!GetParam())
            scanner.SetFault(Fault::HttpClosed, Boot);
    }

    ScanPage page{*this};
};

TEST_P(SlowBootJourney, TheOperatorsStopSoonAfterTheWebApiComesUpEndsTheScan) {
    // Status arrives although the web API is still down, so this wait asks for nothing else.
    ASSERT_TRUE(WaitUntil([] { return SystemMonitor::systemInfo.has_value(); }));
    HomePage(*this).OpenScanScreen();
    // The web API takes no start yet, so the operator starts the scan on the scanner itself.
    ASSERT_TRUE(scanner.StartScan("Slow_boot"));
    scanner.FinishPhase();
    page.AwaitScanning();
    EXPECT_EQ(Settings::apiVersion, Common::Version{2}) << "the profile's, until the web API gives its own";

    // The limit of 90 s leaves 20 s over the boot time of 70 s.
    ASSERT_TRUE(WaitUntil([this] { return scanner.IsWebApiUp(); }, 90));
    const double up = Engine::FrameTime::Now();
    // Gives the app 5 s to learn the scanner's API version. If it still held the profile's v2.0
    // after that, the tap below would send the stop to the older path.
    ASSERT_TRUE(WaitUntil([up] { return Engine::FrameTime::Now() >= up + 5; }));
    const auto stops = [this] { return scanner.Requests("/record/stop").size(); };
    const auto olderStops = [this] { return scanner.Requests("/record/request_stop").size(); };
    Tap(app.scan.btnRecord);
    // Either path ends the wait, so a stop sent to the wrong one fails at the next check, which
    // says why, and not by running out of time.
    ASSERT_TRUE(WaitUntil([&] { return stops() + olderStops() > 0; }));
    EXPECT_EQ(olderStops(), 0) << "on the path of the profile's API, which this scanner does not have";
    See(app.scan.panel->statusDisplay.RemindRecordSaveDialog);
    EXPECT_EQ(stops(), 1);
    scanner.FinishPhase();
    page.AwaitSaved();
    Screenshot("scan-saved-after-slow-boot");
    EXPECT_EQ(scanner.Projects(), QStringList{"Slow_boot"});
}

INSTANTIATE_TEST_SUITE_P(, SlowBootJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "Answering503" : "Refusing"; });

using enum Types::StateRecordType;

/// The states that a healthy scanner does not reach, with the test as the scanner.
struct ScanScreenJourney : Journey<ScanApp> {
    // Each test of this suite starts on the scan screen, before any recording.
    ScanScreenJourney() { OpenScanScreen(); }
};

TEST_F(ScanScreenJourney, PickingTheProjectToResume) {
    UI::ProjectPreWorkDialog& preWork = *panel.projectPreWorkDialog;
    UI::ProjSelectPanel& picker = *preWork.panel_projSelect;
    WorkingProjectMonitor::SetScanResumeEnable(true);
    Tap(app.scan.btnRecord);
    Tap(preWork.tgl_continueScan);
    See(preWork.btn_selectProject);
    Screenshot("scan-prework");

    Tap(preWork.btn_selectProject);
    // The request for the list stays open until the test answers it. A failed one must leave the
    // same words on screen as a scanner without projects.
    Http().Fail("/project/get_list");
    See(Translated("暂无可选项目"));
    Screenshot("scan-picker-empty");
    Tap(picker.btnNo);

    // Opening the picker again sends a new request, which can be answered differently from the
    // failed one.
    Tap(preWork.btn_selectProject);
    Engine::Json projects;
    // Each project is one second newer than the one before: floor 2 gets 1'715'900'002, the time
    // used below to build the text of its row. Thirty of them make a list that is long for the
    // picker.
    for (int floor = 1; floor <= 30; ++floor) {
        const QString name = Engine::Format("Depot_floor-{0}", floor);
        projects.push_back({{"project_name", name}, {"create_time", 1'715'900'000 + floor}, {"project_size", 1}});
    }
    Http().Reply("/project/get_list", Engine::ToCompactText({{"code", 0}, {"data", projects}}).toUtf8());
    Tap(picker.btnAsc);
    Tap(WithText("Depot_floor-2\n" + Common::DeviceProject{.createTime = 1'715'900'002}.CreateTimeText()));
    Screenshot("scan-picker");
    Tap(picker.btnYes);
    See(WithText("Depot_floor-2").In(preWork.window));
    Screenshot("scan-prework-resumed");
    EXPECT_TRUE(CanTap(preWork.BtnYes));
}

TEST_F(ScanScreenJourney, AddingAndDeletingAControlPoint) {
    Screens::ControlPoints& points = app.scan.controlPoints;
    GoThrough(StateRecord);
    Tap(panel.BtnCtrlPoint);
    // Opening the points asks for the list. The reply is empty, which is the only case in which
    // the message below may show.
    Http().Reply("/ctrl_point/get_list", R"({"code":0,"data":[]})");
    See(Translated("暂无控制点"));
    Screenshot("scan-points-empty");

    Tap(points.btnAdd);
    See(points.btnConfirmInsert);
    Screenshot("scan-points-add");
    Tap(points.btnConfirmInsert);
    // The `&` closes the number, so the text does not fit an id such as 10 or 12 as well.
    Http().Reply("/ctrl_point/insert?id=1&", Accepted);
    Http().Reply("/ctrl_point/get_list", R"({"code":0,"data":[1,2,3]})");
    // Stops partway through the sampling, while its progress is on screen; the 60 passes below see
    // it through to the finished list.
    Passes(40);
    See(points.manager->progressDialog->TextProgress);
    Screenshot("scan-points-sampling");
    Passes(60);
    Screenshot("scan-points");

    Tap(Translated("删除").In(points.window));
    See(points.manager->BtnYesCtrlPointDeleteDialog);
    Screenshot("scan-points-delete");
    Tap(points.manager->BtnYesCtrlPointDeleteDialog);
    // The open request is the proof that confirming deletes the point; it needs no answer here.
    EXPECT_TRUE(Http().IsPending("/ctrl_point/delete"));
}

TEST_F(ScanScreenJourney, WithEverythingAtOnceTheScanCanStillBeStopped) {
    Settings::viewMode = Types::ViewMode::FV;
    // These values are set before the scan reaches StateRecord, so warnings, hints and the
    // countdown come up together and compete for the same space. A charge of 5 is low enough to
    // start the countdown.
    Settings::modelConfig["enable-manual-capture"] = true;
    status.record.duration = 3725;
    status.rtk.rtkData.qualityCode = 7;
    status.mapping.mappingData = {.resumerStatusCode = 3, .userHintCode = 6};
    status.battery.batteryData.availPercent = 5;
    SetFreeDisk(8 * GiB);
    GoThrough(StateRecord);
    See(panel.countDownDialog->window);
    Screenshot("scan-crowded");
    Tap(app.scan.btnRecord);
    // The stop request shows that nothing on the crowded screen covers the record button. It is
    // left unanswered, and the scanner then saves of its own accord.
    EXPECT_TRUE(Http().IsPending("/record/stop"));

    GoThrough(StateForceSave);
    Passes(25);
    Screenshot("scan-forced-save");
}

TEST_F(ScanScreenJourney, StoppingByHandAScanThatTheScannerWouldNotStop) {
    UI::ConfirmationDialog& dialog = *panel.RemindStopByHandDialog;
    // A reference into `status`, so assigning to it changes what the scanner reports in the passes
    // that follow.
    int& battery = status.battery.batteryData.availPercent;
    // The charge falls from 6 to 5 only after recording has begun, so the automatic stop starts
    // within a running scan.
    battery = 6;
    GoThrough(StateRecord);
    battery = 5;
    // The app asks for a stop by itself, and each request is refused. The inner loop lets time
    // pass until the next request is open, for at most 200 passes, so a request that does not come
    // cannot hang the test. After the third refusal the app turns to the operator.
    for (int refusals = 0; refusals < 3; ++refusals) {
        for (int passes = 0; passes < 200 && !Http().IsPending("/record/stop"); ++passes)
            Passes();
        Http().Reply("/record/stop", Refused);
    }
    See(dialog.BtnYes);
    Screenshot("scan-stop-by-hand");
    Tap(dialog.BtnYes);
    // The tap sends one more stop, accepted this time. The dialog has to close when the scanner
    // goes on to save.
    Http().Reply("/record/stop", Accepted);
    GoThrough(StateSave);
    SeeNo(dialog.window);
}

TEST_F(ScanScreenJourney, ClosingTheAskToStopByHandLeavesTheScanToTheOperator) {
    UI::ConfirmationDialog& dialog = *panel.RemindStopByHandDialog;
    int& battery = status.battery.batteryData.availPercent;
    battery = 6;
    GoThrough(StateRecord);
    battery = 5;
    // Leads to the same dialog through three refusals, but here the operator turns it down.
    for (int refusals = 0; refusals < 3; ++refusals) {
        for (int passes = 0; passes < 200 && !Http().IsPending("/record/stop"); ++passes)
            Passes();
        Http().Reply("/record/stop", Refused);
    }
    Tap(dialog.BtnNo);
    SeeNo(dialog.window);
    // Longer than the 200 passes allowed for each automatic request above, so a further attempt
    // would have shown up by now.
    Passes(300);
    EXPECT_FALSE(Http().IsPending("/record/stop")) << "the operator stops it with the record button";
    Tap(app.scan.btnRecord);
    EXPECT_TRUE(Http().IsPending("/record/stop"));
}

TEST_F(ScanScreenJourney, ReadingTheRtkDetailAndTheAlerts) {
    GoThrough(StateRecord);
    Tap(app.scan.btnRtk);
    See(panel.readouts.TextRtkDetail);
    Screenshot("scan-rtk-detail");
    Tap(app.scan.btnRtk);
    Tap(app.scan.btnBattery);
    // The test sets no charge of its own, so 86 has to match the status that ScanApp begins with.
    See(WithText(Engine::Format(LocaleManager::tr("剩余电量{0}%"), 86)));
    // Only a phone has the settings screen that the status line leads to.
    phone.platform = Engine::PlatformKind::Android;
    Tap(panel.statusDisplay.BtnStatus);
    phone.platform = Engine::PlatformKind::Linux;
    EXPECT_EQ(phone.openedSettings, QStringList{"android.settings.WIFI_SETTINGS"});

    // The alert comes after the recorder's status has been missing for some passes. It is restored
    // before the tap, so the cause is gone when the alert is confirmed.
    status.recorder.hasStatus = false;
    Passes(20);
    See(panel.DialogOnlyYes->BtnYes);
    Screenshot("scan-alert");
    status.recorder.hasStatus = true;
    Passes();
    Tap(panel.DialogOnlyYes->BtnYes);

    for (const int outcome : {4, 5}) {
        // Goes back to 3 before each outcome, so that 4 and 5 both arrive as a change from a
        // resume in progress. Without it the second round would step from 4 straight to 5.
        panel.resumeStatus.SetScanResumerStaus(3);
        panel.resumeStatus.SetScanResumerStaus(outcome);
        See(panel.scanResumerDialog->TextMessage);
        Screenshot(outcome == 4 ? "scan-resumed" : "scan-resume-failed");
    }
    // The dialog open at this point is the one for outcome 5, the failed resume; declining it must
    // close it.
    Tap(panel.scanResumerDialog->BtnNo);
    SeeNo(panel.scanResumerDialog->window);
}

} // namespace
} // namespace Quorvel
