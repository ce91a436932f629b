/*
 * Plays a whole working day against simulated devices, from the home screen through RTK, a scan, a
 * lost link and the album to a firmware update. Day holds the legs that both scanners share, and
 * FieldDay and OldScannerDay put them together for a current scanner and for an old one over USB.
 * The simulator holds the scan's initialising and saving until FinishPhase is called, so the legs
 * have to follow one another in order.
 */
#include "Scripts/Settings.h"
#include "simulator/world/World.h"
#include "tests/journeys/PromptingApp.h"
#include "tests/journeys/pages/AlbumPage.h"
#include "tests/journeys/pages/HomePage.h"
#include "tests/journeys/pages/RtkPage.h"
#include "tests/journeys/pages/ScanPage.h"

namespace Quorvel {
namespace {

using namespace Testing;
using Simulator::Fault;
using Simulator::ScannerOptions;

/// For pictures worth showing: a real scanner's data rates, and a walk through the whole building.
bool IsLifelike() {
    // Being set is enough; the variable's value is not read.
    return qEnvironmentVariableIsSet("QUORVEL_LIFELIKE");
}

ScannerOptions TodaysScanner() {
    ScannerOptions options = IsLifelike() ? ScannerOptions::Lifelike() : ScannerOptions{.seededProjects = 2};
    // Port 0 leaves the choice of a free port to the system, so runs side by side do not collide.
    options.apiPort = options.bridgePort = options.discoveryPort = 0;
    // Held phases end at FinishPhase and not after a time, which keeps the test in charge of them.
    options.initTime = options.saveTime = Simulator::Held;
    // A real scanner's check of the package would outlast a step's wait.
    options.firmwareCheckTime = {};
    return options;
}

/// One scan from the home screen to its replay, in the legs that every scanner has.
template <typename App>
struct Day : Journey<App> {
    using Journey<App>::Journey;

    void StartScan() {
        scan.NameProject(project);
        scan.ConfirmPlacement();
        // Confirming the placement comes first, and without this call the held initialising would
        // keep AwaitLiveData waiting until it fails. The `this->` is needed because the base class
        // depends on App.
        this->scanner.FinishPhase();
        scan.AwaitLiveData();
    }

    void LoseLink() {
        this->scanner.SetFault(Fault::LinkLost);
        // Waiting for the warning makes sure that the app has noticed the loss before the link is
        // restored.
        this->See(this->app.watchdog.warning->window);
    }

    void RegainLink() {
        this->scanner.SetFault(Fault::LinkLost, false);
        this->SeeNo(this->app.watchdog.warning->window);
        // The warning closing is not enough: data must flow again. This leg therefore needs a
        // running scan.
        scan.AwaitLiveData();
    }

    void StopScan() {
        scan.Stop();
        // Ends the saving that the stop began, as StartScan does for the initialising.
        this->scanner.FinishPhase();
        scan.AwaitSaved();
        scan.ConfirmSaved();
    }

    void OpenAlbum() {
        // The button is on the scan screen, so this leg starts from there.
        this->Tap(this->app.scan.btnAlbum);
        album.AwaitPictures();
    }

    void DownloadAndReplay() {
        album.Download(project);
        album.EndTransfer("下载完成");
        album.Replay(project);
        album.AwaitCloud();
    }

    const QString project = "Depot_ground-floor";
    HomePage home{*this};
    RtkPage rtk{*this};
    ScanPage scan{*this};
    AlbumPage album{*this};
};

struct FieldDay : Day<PromptingApp> {
    FieldDay() : Day(TodaysScanner()) {}

    bool WalkUntil(double partOfTheLoop) {
        // For a loop of 120 seconds, 0.5 means 60 seconds of recording and a wait of up to 120. In
        // an ordinary run the target is 0, which the first status with a duration of zero or more
        // meets.
        const double seconds = IsLifelike() ? partOfTheLoop * Simulator::World::Shared().LoopSeconds() : 0;
        const auto& status = SystemMonitor::systemInfo;
        return WaitUntil([&] { return status && status->record.duration >= seconds; }, 60 + seconds);
    }

    Simulator::Caster caster;
};

TEST_F(FieldDay, FromSwitchingOnToNewFirmware) {
    ASSERT_TRUE(WaitForStatus());
    // The update prompt is put aside here and the update is installed at the end of the day.
    home.PutOffUpdate();
    See(Translated("Hms正常"));
    Screenshot("day-01-home");
    home.OpenHealth();
    Screenshot("day-02-health");
    Tap(app.health.overview->btn_exist);

    home.OpenScanScreen();
    rtk.Open();
    rtk.EnterAccount(caster);
    Screenshot("day-03-rtk-account");
    rtk.SendAccount();
    rtk.AwaitFixedSolution();
    Screenshot("day-04-rtk-fixed");
    rtk.Close();

    StartScan();
    scan.AddControlPoint();
    See(WithText("PT1").In(app.scan.controlPoints.window));
    EXPECT_EQ(scanner.ControlPoints(), std::vector{1});
    Screenshot("day-05-control-point");
    Close(app.scan.controlPoints.window);
    ASSERT_TRUE(WalkUntil(0.5));
    Screenshot("day-06-scanning");

    LoseLink();
    Screenshot("day-07-link-lost");
    // Counted while the link is down, so a higher number later proves that corrections reach the
    // scanner over the new link.
    const qsizetype corrections = scanner.Rtcm().size();
    RegainLink();
    ASSERT_TRUE(WaitUntil([&] { return scanner.Rtcm().size() > corrections; }));
    rtk.AwaitFixedSolution();
    ASSERT_TRUE(WalkUntil(1));
    Screenshot("day-08-link-regained");

    StopScan();
    scan.OpenReport(project);
    Screenshot("day-09-report");
    scan.CloseReport();

    OpenAlbum();
    Screenshot("day-10-album");
    DownloadAndReplay();
    Screenshot("day-11-replay");
    Tap(app.album.replay->btnBack);
    Tap(app.album.btnExit);
    // The updates are opened from the home screen, so the way back there comes first.
    scan.GoHome();

    home.OpenUpdates();
    home.DownloadFirmware();
    home.EndTransfer("下载完成");
    home.InstallFirmware();
    See(Translated("升级成功"));
    Screenshot("day-12-firmware");
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.5.0");
}

/// The scanner is on the phone's USB subnet only.
struct TetheredApp : LiveApp {
    TetheredApp()
        : LiveApp({.model = "Quorvel-Yarl",
                   .softwareVersion = "v3.9",
                   .addresses = {"127.0.42.47"},
                   .initTime = Simulator::Held,
                   .saveTime = Simulator::Held}) {
        phone.platform = Engine::PlatformKind::Android;
    }
};

using OldScannerDay = Day<TetheredApp>;

TEST_F(OldScannerDay, AQ730WithTheOldestSoftwareOverUsb) {
    // USB is chosen before waiting for the status, because the scanner can be found at its USB
    // address alone.
    home.ChooseUsb();
    home.CloseChooser();
    ASSERT_TRUE(WaitForStatus());
    EXPECT_EQ(Settings::serverIP, "127.0.42.47");
    See(WithText("Quorvel Yarl"));
    Screenshot("q730-home");

    home.OpenScanScreen();
    StartScan();
    scan.TakePhoto();
    Screenshot("q730-scanning");
    LoseLink();
    RegainLink();
    StopScan();
    // The old software is stopped through its own path, and the lost link must not have led to a
    // second request.
    EXPECT_EQ(scanner.Requests("/api/v1/record/request_stop").size(), 1);
    EXPECT_FALSE(IsShown(app.scan.panel->btn_toJobReport));

    OpenAlbum();
    DownloadAndReplay();
}

} // namespace
} // namespace Quorvel
