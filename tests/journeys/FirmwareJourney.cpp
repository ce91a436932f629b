/*
 * Takes firmware from the cloud to the phone and on to the scanner, along the smooth path and
 * through broken transfers, late answers and installs that do not take. FirmwareJourney gives the
 * shared steps and page objects, and the fixtures derived from it change the simulated scanner's
 * timing or versions. UnframedFirmwareJourney stands apart, as its app gets the package from a raw
 * HTTP mirror. The tests judge the outcome by the app's notices, by the files on the phone and by
 * the requests that the scanner received.
 */
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "Scripts/UI/Home/SentInstall.h"
#include "simulator/Firmware.h"
#include "tests/journeys/PromptingApp.h"
#include "tests/journeys/pages/HomePage.h"
#include "tests/journeys/pages/ScanPage.h"
#include "tests/support/RawHttpServer.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using namespace Quorvel;
using namespace Testing;
using Simulator::Fault;

struct FirmwareJourney : Journey<PromptingApp> {
    explicit FirmwareJourney(const Simulator::ScannerOptions& options = {}) : Journey(options) {}

    // Hidden files are listed too, so a leftover partial download under a dotted name would also
    // show.
    QStringList Downloads() const { return QDir(DataPath("Firmware/3")).entryList(QDir::Files | QDir::Hidden); }

    /// From the offer of a download to the tap that installs it.
    void InstallFromThePrompts() {
        // The download prompt must be on screen already. The install prompt is tapped after the
        // progress dialog has been closed, and the method returns without waiting for the install
        // to end.
        Tap(home.BtnYesFirmwareDownloadDialog);
        See(Translated("下载完成"));
        Tap(app.dialogs.progress->BtnExit);
        Tap(home.BtnYesFirmwareInstallDialog);
    }

    /// On to the notice that the install took, which the scanner's version gives.
    void UpdateFromThePrompts() {
        InstallFromThePrompts();
        // This notice depends on the version that the scanner reports, so the new firmware is in
        // place when the method returns.
        See(Translated("升级成功"));
        Tap(app.dialogs.progress->BtnExit);
    }

    HomePage page{*this};
    Screens::Home& home = app.home;
    // Reached through `home`, which must be declared before it.
    UI::Updates& updates = home.panel->updates;
};

/// By the scanner's software, which decides the form of the upload.
struct FirmwarePromptJourney : FirmwareJourney, testing::WithParamInterface<const char*> {
    FirmwarePromptJourney() : FirmwareJourney({.softwareVersion = GetParam()}) {}
};

TEST_P(FirmwarePromptJourney, GoesFromTheCloudOntoTheScanner) {
    ASSERT_TRUE(WaitForStatus());
    See(home.BtnYesFirmwareDownloadDialog);
    Screenshot("firmware-download-prompt");
    Tap(home.BtnYesFirmwareDownloadDialog);
    See(Translated("下载完成"));
    Screenshot("firmware-downloaded");
    Tap(app.dialogs.progress->BtnExit);
    // Exactly the package, with no temporary file beside it.
    EXPECT_THAT(Downloads(), testing::ElementsAre("Quorvel-Firmware_v1.5.0.bin"));

    See(home.BtnYesFirmwareInstallDialog);
    Screenshot("firmware-install-prompt");
    Tap(home.BtnYesFirmwareInstallDialog);
    See(Translated("升级成功"));
    Screenshot("firmware-installed");
    Tap(app.dialogs.progress->BtnExit);
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.5.0");
    // With the new version installed there is nothing left to point out.
    EXPECT_FALSE(updates.ImageRedDot.IsVisible());
    // section keeps what stands before the first dot: an API version of "v2.3" gives "v2" and so
    // "/api/v2/firmware/upload". One upload must have been enough.
    EXPECT_EQ(scanner.Requests("/api/" + scanner.ApiVersion().section('.', 0, 0) + "/firmware/upload").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Api, FirmwarePromptJourney, testing::Values("v3.9", "v4.3"),
                         [](const auto& info) { return std::to_string(info.index + 1); });

/// A scanner whose web API comes up after its bridge, which checks a package before it answers the upload, and which
/// reports its old firmware for a while after the install.
struct UnhurriedFirmwareJourney : FirmwareJourney {
    // The web API is up 4 seconds after the bridge, the package check takes 2 seconds, and the old
    // version is reported for 40 seconds after the install. That leaves time to look at the app
    // while the outcome is still open.
    UnhurriedFirmwareJourney()
        : FirmwareJourney({.softwareVersion = "v4.3",
                           .webApiDelay = std::chrono::seconds(4),
                           .firmwareCheckTime = std::chrono::seconds(2),
                           .oldFirmwareTime = std::chrono::seconds(40)}) {}
};

TEST_F(UnhurriedFirmwareJourney, WaitsForTheWebApiAndOffersTheInstallAgainOnlyToAnotherScanner) {
    ASSERT_TRUE(WaitForStatus()) << "the API version comes only from a later ask";
    InstallFromThePrompts();
    See(Translated("正在安装，请稍候"));
    Screenshot("firmware-installing");
    // Closing the dialog does not cancel the install; the app must go on remembering that it sent
    // one.
    Tap(app.dialogs.progress->BtnExit);

    const auto asked = scanner.Requests("/firmware/get_version").size();
    // Three more version requests give the app three occasions to see the old version and wrongly
    // offer the install again.
    ASSERT_TRUE(WaitUntil([&] { return scanner.Requests("/firmware/get_version").size() >= asked + 3; }));
    EXPECT_FALSE(updates.BtnFirmwareInstall.IsVisible() || updates.ImageRedDot.IsVisible());
    page.OpenUpdates();
    See(updates.firmware.TextDeviceFirmwareVersion);
    // The panel names both versions, the one still reported and the one that may be on its way.
    EXPECT_EQ(updates.firmware.TextDeviceFirmwareVersion.Text(),
              Engine::Format(LocaleManager::tr("设备版本：{0}，可能仍在安装 {1}"), "v1.4.0", "v1.5.0"));
    Screenshot("firmware-restarting");
    // Seeing the old version must not have made the app send the install again.
    EXPECT_EQ(scanner.Requests("/firmware/install").size(), 1);

    // The operator takes up another scanner of the model, which has the old firmware, at another address.
    Simulator::Scanner other({.serialNumber = "QV26B0112",
                              .addresses = {"127.0.0.2"},
                              .apiPort = scanner.ApiPort(),
                              .bridgePort = scanner.BridgePort()});
    // The other scanner uses the same ports, so the address is what leads to it. Cutting the first
    // link and then listing the new address alone keeps the app from going back.
    scanner.SetFault(Fault::LinkLost);
    Settings::serverIpList = {"127.0.0.2"};
    // A client on the other scanner is not enough: its status must have arrived as well.
    ASSERT_TRUE(WaitUntil([&] { return other.ClientCount() == 1 && SystemMonitor::systemInfo; }));
    // The install was sent to the first scanner, so the memory of it must not hold back the offer
    // for a scanner with another serial number.
    ASSERT_TRUE(WaitUntil([this] { return updates.ImageRedDot.IsVisible(); }));
    See(updates.BtnFirmwareInstall);
    Screenshot("firmware-another-scanner");
}

TEST_F(FirmwareJourney, OffersAgainAnInstallThatDidNotTake) {
    ASSERT_TRUE(WaitForStatus());
    // Set before the install, so that the scanner accepts the package but ends up on its old
    // version.
    scanner.SetFault(Fault::InstallReverting);
    InstallFromThePrompts();
    See(Translated("正在安装，请稍候"));

    // Back on its old version, which it may report for a while after any install.
    const auto asked = scanner.Requests("/firmware/get_version").size();
    // Two more reports of the old version must not yet count as a failure.
    ASSERT_TRUE(WaitUntil([&] { return scanner.Requests("/firmware/get_version").size() >= asked + 2; }));
    See(Translated("正在安装，请稍候"));
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.4.0");
    // The app's clock outruns the scanner, which links again afterwards.
    Advance(UI::SentInstall::HoldSeconds);
    // Once HoldSeconds have passed on the app's clock, the old version no longer passes for an
    // install under way.
    See(Translated("升级未生效"));
    Screenshot("firmware-install-did-not-take");
    Tap(app.dialogs.progress->BtnExit);

    scanner.SetFault(Fault::InstallReverting, false);
    page.OpenUpdates();
    // The package is still on the phone, so the panel can install it without another download.
    page.InstallFirmware();
    See(Translated("升级成功"));
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.5.0");
    // One request for the install that reverted and one for the repeat.
    EXPECT_EQ(scanner.Requests("/firmware/install").size(), 2);
}

/// A scanner that reports its old firmware for a while after an install.
struct SlowToShowFirmwareJourney : FirmwareJourney {
    // Ten seconds of old reports leave the unknown result on screen long enough to be seen.
    SlowToShowFirmwareJourney() : FirmwareJourney({.oldFirmwareTime = std::chrono::seconds(10)}) {}
};

TEST_F(SlowToShowFirmwareJourney, WhoseInstallIsNotAnsweredTellsOnceTheNewVersionShows) {
    ASSERT_TRUE(WaitForStatus());
    // The command still takes effect, as the scanner's version shows below; what the app misses is
    // the answer.
    scanner.SetFault(Fault::CommandsUnanswered);
    InstallFromThePrompts();
    See(Translated("结果未知，请稍候"));
    Screenshot("firmware-install-unanswered");
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.5.0");
    // With no answer to go by, success is told when the scanner reports the new version.
    See(Translated("升级成功"));
    Tap(app.dialogs.progress->BtnExit);
    EXPECT_FALSE(updates.ImageRedDot.IsVisible());
    // A missing answer must not lead to a second install.
    EXPECT_EQ(scanner.Requests("/firmware/install").size(), 1);
}

/// A scanner on API v2.2, whose new firmware brings v2.3 with its other paths for a scan's start and stop.
struct ApiChangingFirmwareJourney : FirmwareJourney {
    // The scanner changes from one API version to the other with the install. The scan's phases
    // are held, so the test ends them with FinishPhase.
    ApiChangingFirmwareJourney()
        : FirmwareJourney({.softwareVersion = "v4.2",
                           .apiVersion = "v2.2",
                           .installedApiVersion = "v2.3",
                           .initTime = Simulator::Held,
                           .saveTime = Simulator::Held}) {}

    ScanPage scan{*this};
};

TEST_F(ApiChangingFirmwareJourney, TheNextScanIsStartedAndStoppedOnTheNewApisPaths) {
    ASSERT_TRUE(WaitForStatus());
    // The app must have learned v2.2 before the update. Otherwise it could meet v2.3 as its first
    // version, and the test would not show that a known version is replaced.
    ASSERT_TRUE(WaitUntil([] { return Settings::apiVersion == Common::Version{2, 2}; }));
    UpdateFromThePrompts();
    // Stops here if the scanner did not change its API, since the checks of the paths would then
    // mean nothing.
    ASSERT_EQ(scanner.ApiVersion(), "v2.3");

    page.OpenScanScreen();
    scan.NameProject("After_update");
    scan.ConfirmPlacement();
    scanner.FinishPhase();
    scan.AwaitScanning();
    scan.Stop();
    scanner.FinishPhase();
    scan.AwaitSaved();
    Screenshot("scan-saved-after-api-update");
    // The stop went once to the path of v2.3. The next check makes sure that nothing went to the
    // older form.
    EXPECT_EQ(scanner.Requests("/record/stop").size(), 1);
    EXPECT_THAT(scanner.Requests("/record/request_"), testing::IsEmpty()) << "the paths of the API before the update";
    EXPECT_EQ(scanner.Projects(), QStringList{"After_update"});
}

TEST_F(FirmwareJourney, IsTriedAgainFromThePanelAfterBrokenTransfers) {
    ASSERT_TRUE(WaitForStatus());
    page.PutOffUpdate();
    Screenshot("home-with-update");
    page.OpenUpdates();
    Screenshot("updates");

    cloud.SetFault(Fault::DownloadCutShort);
    page.DownloadFirmware();
    See(Translated("下载失败"));
    Screenshot("firmware-download-failed");
    Tap(app.dialogs.progress->BtnExit);
    // A cut download must leave no part behind that could later be offered for installing.
    EXPECT_THAT(Downloads(), testing::IsEmpty());
    cloud.SetFault(Fault::DownloadCutShort, false);
    // The retry starts from the same open panel, without a restart of the app.
    page.DownloadFirmware();
    page.EndTransfer("下载完成");

    scanner.SetFault(Fault::UploadDropped);
    page.InstallFirmware();
    See(Translated("升级失败"));
    Screenshot("firmware-install-failed");
    Tap(app.dialogs.progress->BtnExit);
    // The upload broke off, so the command to install must not have followed it.
    EXPECT_THAT(scanner.Requests("/firmware/install"), testing::IsEmpty());
    // The package stays on the phone and the install is offered again.
    See(updates.BtnFirmwareInstall);
}

TEST_F(FirmwareJourney, KeepsNoPortalPageForThePackage) {
    ASSERT_TRUE(WaitForStatus());
    // A captive portal's page, sent in place of what was asked for.
    const QByteArray page107 =
        R"(<html><head><title>Sign in</title><meta http-equiv="refresh" content="0;url=http://10.1.0.1"></head></html>)";
    ASSERT_EQ(page107.size(), 107);
    // The page arrives complete, so a check for a cut transfer would not catch it. It has to be
    // refused as something other than a package.
    cloud.Answer(".bin", Simulator::HttpReply{.body = page107, .contentType = "text/html; charset=utf-8"});
    Tap(home.BtnYesFirmwareDownloadDialog);
    See(Translated("下载失败"));
    Screenshot("firmware-download-portal");
    Tap(app.dialogs.progress->BtnExit);
    EXPECT_THAT(Downloads(), testing::IsEmpty());
    page.OpenUpdates();
    // With nothing kept, the panel offers the download once more, not the install.
    See(updates.BtnFirmwareDownload);
}

/// Its package comes from a mirror that sends it without a length, and closes half way.
struct UnframedMirrorApp : PromptingApp {
    UnframedMirrorApp() : PromptingApp({}) {
        const QByteArray package = Simulator::MakeFirmware("v1.5.0");
        // Half of the package is sent with no Content-Length. Under HTTP/1.1 the closing of the
        // connection then marks the end of the body, so the reply looks complete.
        mirror.AnswerWith("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" +
                          package.first(package.size() / 2));
        const Engine::Json data{{"appVersion", "v1.5.0"},
                                {"ossApkUrl", mirror.Url("/packages/Quorvel-Firmware_v1.5.0.bin")},
                                {"versionDescription", ""}};
        // The cloud still says which version is the latest, but the link in its answer leads to
        // the mirror.
        cloud.Answer("/latest",
                     Simulator::HttpReply{.body = Engine::ToCompactText({{"code", 0}, {"data", data}}).toUtf8()});
        // The same answer comes to the app's query.
        StoreUserConfig({{"appVersionIgnored", "v1.5.0.0"}});
    }

    RawHttpServer mirror;
};

struct UnframedFirmwareJourney : Journey<UnframedMirrorApp> {
    QStringList Downloads() const { return QDir(DataPath("Firmware/3")).entryList(QDir::Files | QDir::Hidden); }

    HomePage page{*this};
    Screens::Home& home = app.home;
};

TEST_F(UnframedFirmwareJourney, LeavesNoCutPackageOnThePhoneNorOnTheScanner) {
    ASSERT_TRUE(WaitForStatus());
    Tap(home.BtnYesFirmwareDownloadDialog);
    const auto& progress = app.dialogs.progress->TextProgress;
    const QStringList ends{LocaleManager::tr("下载完成"), LocaleManager::tr("下载失败")};
    // Both endings are accepted, because it depends on the transport whether the cut is noticed.
    ASSERT_TRUE(WaitUntil([&] { return ends.contains(progress.Text()); }));
    Tap(app.dialogs.progress->BtnExit);
    // Whether the transport can tell such a body from a whole one is its concern; if it cannot, the scanner can.
    if (!Downloads().isEmpty()) {
        // The package was kept, so the scanner is the one to find it cut. After its refusal the
        // download is offered again, which means that the package on the phone has been given up.
        Tap(home.BtnYesFirmwareInstallDialog);
        See(Translated("升级失败"));
        Screenshot("firmware-cut-package-refused");
        Tap(app.dialogs.progress->BtnExit);
        See(home.BtnYesFirmwareDownloadDialog);
        page.PutOffUpdate();
    }
    // Both ways meet here: no package on the phone, the old version on the scanner and no install
    // command sent.
    EXPECT_THAT(Downloads(), testing::IsEmpty());
    EXPECT_EQ(scanner.FirmwareVersion(), "v1.4.0");
    EXPECT_THAT(scanner.Requests("/firmware/install"), testing::IsEmpty());
    page.OpenUpdates();
    See(home.panel->updates.BtnFirmwareDownload);
}

} // namespace
