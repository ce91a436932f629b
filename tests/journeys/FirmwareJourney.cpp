#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "tests/support/LiveApp.h"
#include "tests/support/window/Journey.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using namespace Quorvel;
using namespace Testing;
using Simulator::Fault;

/// The cloud service has v1.5.0, the scanner v1.4.0.
struct PromptingApp : LiveApp {
    explicit PromptingApp(const Simulator::ScannerOptions& options) : LiveApp(options) {
        StoreUserConfig({{"firmwareVersionIgnored", ""}});
    }
};

struct FirmwareJourney : Journey<PromptingApp> {
    explicit FirmwareJourney(const Simulator::ScannerOptions& options = {}) : Journey(options) {}

    Screens::Home& home = app.home;
    UI::Updates& updates = home.panel->updates;

    /// Waits for the end of a transfer, and leaves its dialog.
    void SeeOutcome(const QString& key, const QString& screenshot) {
        See(Translated(key));
        Screenshot(screenshot);
        Tap(app.dialogs.progress->BtnExit);
    }

    QStringList Downloads() const { return QDir(DataPath("Firmware/3")).entryList(QDir::Files | QDir::Hidden); }

    void FollowThePrompts() {
        ASSERT_TRUE(WaitForStatus());
        See(home.BtnYesFirmwareDownloadDialog);
        Screenshot("firmware-download-prompt");
        Tap(home.BtnYesFirmwareDownloadDialog);
        SeeOutcome("下载完成", "firmware-downloaded");
        EXPECT_THAT(Downloads(), testing::ElementsAre("Quorvel-Firmware_v1.5.0.bin"));

        See(home.BtnYesFirmwareInstallDialog);
        Screenshot("firmware-install-prompt");
        Tap(home.BtnYesFirmwareInstallDialog);
        SeeOutcome("升级成功，请等待1分钟", "firmware-installed");
        EXPECT_EQ(scanner.FirmwareVersion(), "v1.5.0");
        EXPECT_FALSE(updates.ImageRedDot.IsVisible());
    }
};

TEST_F(FirmwareJourney, GoesFromTheCloudOntoTheScanner) {
    FollowThePrompts();
    EXPECT_EQ(scanner.Requests("/api/v2/firmware/upload").size(), 1);
}

TEST_F(FirmwareJourney, IsTriedAgainFromThePanelAfterBrokenTransfers) {
    ASSERT_TRUE(WaitForStatus());
    Tap(Named("later"));
    Screenshot("home-with-update");
    Tap(Named("updates"));
    Screenshot("updates");

    cloud.SetFault(Fault::DownloadCutShort);
    Tap(updates.BtnFirmwareDownload);
    Tap(home.BtnYesFirmwareDownloadDialog);
    SeeOutcome("下载失败", "firmware-download-failed");
    EXPECT_THAT(Downloads(), testing::IsEmpty());
    cloud.SetFault(Fault::DownloadCutShort, false);
    Tap(updates.BtnFirmwareDownload);
    Tap(home.BtnYesFirmwareDownloadDialog);
    Tap(app.dialogs.progress->BtnExit);

    scanner.SetFault(Fault::UploadDropped);
    Tap(updates.BtnFirmwareInstall);
    Tap(home.BtnYesFirmwareInstallDialog);
    SeeOutcome("升级失败", "firmware-install-failed");
    EXPECT_THAT(scanner.Requests("/firmware/install"), testing::IsEmpty());
    See(updates.BtnFirmwareInstall);
}

struct OldApiFirmwareJourney : FirmwareJourney {
    OldApiFirmwareJourney() : FirmwareJourney({.softwareVersion = "v3.9"}) {}
};

TEST_F(OldApiFirmwareJourney, UploadsInTheOldForm) {
    FollowThePrompts();
    EXPECT_EQ(scanner.Requests("/api/v1/firmware/upload").size(), 1);
}

} // namespace
