/*
 * Drives the scan settings by tapping real controls against a simulated scanner and caster, then
 * reads the outcome from the other side: the caster's requests, the scanner's corrections, the
 * log, the stored settings and the opened links. Each test starts from a connected device that
 * reports itself ready, with the record window open. Three tests reach a fixed solution through
 * RtkPage and then look for the login in everything written. The last two switch the scanner's
 * model or start a scan, and check how the panels follow.
 */
#include "Scripts/Settings.h"
#include "simulator/Caster.h"
#include "tests/journeys/pages/RtkPage.h"
#include "tests/journeys/pages/ScanPage.h"
#include "tests/support/LiveApp.h"

#include <QFile>
#include <QQuickItem>

namespace Quorvel {
namespace {

using namespace Testing;

// Log saving is switched on during construction, before SetUp waits for the device, so the file
// that ExpectNoSecretWritten reads covers the connection too.
struct LoggingApp : LiveApp {
    LoggingApp() { app.link.systemMonitor->saveLog = true; }
};

struct ScanSettingsJourney : Journey<LoggingApp> {
    Screens::ScanSettings& settings = app.scanSettings;
    UI::RecordPanel& panel = *app.scan.panel;

    // A failed assertion here ends the setup and GoogleTest skips the test body. The last wait
    // matters because the settings are locked unless the device is ready.
    void SetUp() override {
        ASSERT_TRUE(WaitForStatus());
        app.windows.home.TurnOff();
        app.windows.recordReplay.TurnOn();
        app.windows.record.TurnOn();
        See(Translated("设备就绪"));
    }

    // A file that can't be opened yields an empty text, in which no secret would be found. The
    // expectation keeps that from passing as a success.
    static QString Contents(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    /// Neither the password nor the login made of it is in the log or the settings.
    void ExpectNoSecretWritten() const {
        // These are the default options, the same as those of the casters in this suite. A test
        // with another login would need it passed in here.
        const Simulator::CasterOptions login;
        const QString written =
            log.Lines().join('\n') + Contents(Settings::logPath) + Contents(Settings::userConfigPath);
        const QByteArray password = login.password.toUtf8();
        // Base64 of the password alone doesn't match the HTTP Basic form, so both are searched
        // for: with user "a" and password "b" they are "Yg==" and "YTpi".
        for (const QByteArray& secret :
             {password, password.toBase64(), (login.user.toUtf8() + ':' + password).toBase64()})
            EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
    }
};

TEST_F(ScanSettingsJourney, FromATypedCasterToAFixedSolution) {
    const Simulator::CasterOptions login;
    const Simulator::Caster caster(login);
    UI::RtkAccountSettings& rtk = panel.rtkAccount;
    RtkPage page(*this);
    Screenshot("settings-rim");

    page.Open();
    Tap(settings.btnSavedAccounts);
    See(Translated("暂无已存账号"));
    Screenshot("settings-accounts-empty");
    Close(settings.accounts->NtripAccountListDialog);
    page.EnterAccount(caster);
    // In a Qt text input, displayText is what is painted, while text holds what was typed.
    EXPECT_THAT(See(rtk.InputFieldNtripPassword).property("displayText").toString().toStdString(),
                Not(testing::HasSubstr("field")));
    Screenshot("settings-account");

    page.SendAccount();
    page.AwaitFixedSolution();
    app.dialogs.toast->window.TurnOff();
    Screenshot("settings-rtk");

    // Checked after the fix, when the login has been both sent and saved.
    ExpectNoSecretWritten();

    Tap(settings.btnNetworkTest);
    See(WithText("OK"));
    app.dialogs.toast->window.TurnOff();
    Tap(settings.btnTutorial);
    EXPECT_EQ(phone.openedUrls, QStringList{Settings::ModelValue("rtk-tutorial-url", "")});

    // The account just used is now listed; deleting it must bring back the empty list seen at the
    // start.
    Tap(settings.btnSavedAccounts);
    See(Translated("使用"));
    Screenshot("settings-accounts");
    Tap(Translated("删除"));
    See(Translated("暂无已存账号"));
}

TEST_F(ScanSettingsJourney, ANetworkCasterThatKeepsItsTableOpenAndRestarts) {
    Simulator::Caster caster;
    caster.SetFault(Simulator::Fault::TableUnended);
    caster.SetFault(Simulator::Fault::PositionFirst);
    RtkPage page(*this);
    page.Open();
    page.EnterAccount(caster);
    page.SendAccount();
    page.AwaitFixedSolution();
    app.dialogs.toast->window.TurnOff();
    Screenshot("settings-rtk-network-caster");

    caster.SetFault(Simulator::Fault::LinkLost);
    // The old connection must be gone first, or the later wait for one client could be met by it.
    ASSERT_TRUE(WaitUntil([&] { return caster.ClientCount() == 0; }));
    // A condition that never holds makes this a plain pause of 2.5 s, with false as the expected
    // result.
    EXPECT_FALSE(WaitUntil([] { return false; }, 2.5)) << "the caster is away";
    caster.SetFault(Simulator::Fault::LinkLost, false);
    // Well within the supervisor's 30 s, which a run that gave up at once would leave it to.
    EXPECT_TRUE(WaitUntil([&] { return caster.ClientCount() == 1; }, 10));
    // Counted after the reconnection, so that corrections received before the break can't satisfy
    // the next check.
    const qsizetype corrections = scanner.Rtcm().size();
    EXPECT_TRUE(WaitUntil([&] { return scanner.Rtcm().size() > corrections; }));
    ExpectNoSecretWritten();
}

TEST_F(ScanSettingsJourney, AMountPointFromTheLastPieceOfASlowTable) {
    Simulator::Caster caster;
    caster.SetFault(Simulator::Fault::TableSlow);
    const UI::MountPointManager& picker = *app.rtk.mountPointManager;
    RtkPage page(*this);
    page.Open();
    page.EnterCaster(caster);
    page.FetchMountPoints();
    Screenshot("settings-mount-points-slow");
    // It comes 1.5 s after the piece before, when the picker may already be open.
    See(WithText("VRS_MSM4"));
    Screenshot("settings-mount-points-slow-whole");
    // Counted once the late entry is visible; before that the list may still be short.
    EXPECT_EQ(picker.list.Count(), 3);
    page.PickMountPoint("VRS_MSM4");
    EXPECT_EQ(See(panel.rtkAccount.InputFieldNtripMountPoint).property("text").toString(), "VRS_MSM4");

    page.EnterLogin();
    page.SendAccount();
    page.AwaitFixedSolution();
    // Fetching the table makes requests as well, so the last one is examined.
    EXPECT_EQ(caster.Requests().back().path, "/VRS_MSM4");
    ExpectNoSecretWritten();
}

TEST_F(ScanSettingsJourney, TheCameraPanelFollowsTheModel) {
    Tap(settings.btnCaptureSettings);
    See(panel.camera.RadioFixTime);
    EXPECT_FALSE(IsShown(panel.camera.ValueRangeTimeInterval->BtnPlus));
    Screenshot("settings-capture-time");
    Tap(panel.camera.RadioFixDistance);
    Tap(panel.camera.ValueRangeDegreeInterval->BtnPlus);
    Screenshot("settings-capture");
    Tap(settings.btnCaptureModeSync);
    // The first model has to confirm before the scanner changes to the next.
    ASSERT_TRUE(WaitUntil([this] { return log.Has("拍照模式设置成功！"); }));

    scanner.SetModel("Quorvel-Yarl");
    Tap(panel.camera.BtnCamSetting);
    Tap(panel.camera.RadioRes2016x1520);
    Screenshot("settings-camera");
    Tap(settings.btnCameraSync);
    ASSERT_TRUE(WaitUntil([this] { return log.Count("相机拍照配置成功！") == 2; }));
    Close(panel.CamSettingPanel);

    ASSERT_TRUE(scanner.StartScan("Hall"));
    ScanPage(*this).TakePhoto();
}

TEST_F(ScanSettingsJourney, WhileScanningOnlyTheDisplayCanBeChanged) {
    ASSERT_TRUE(scanner.StartScan("Hall"));
    // The app learns of the scan through the device's status. Without this wait the controls might
    // still be unlocked.
    See(Translated("数据采集中"));

    Tap(settings.btnRtkSettings);
    See(Translated("设备就绪时才能修改这些设置"));
    Screenshot("settings-locked");
    EXPECT_FALSE(CanTap(panel.rtkAccount.ToggleRtkEnable) || CanTap(settings.btnRtkSync));
    Close(panel.RtkSettingPanel);
    Tap(settings.btnCaptureSettings);
    // A control that isn't shown can't be tapped either, so it must be visible before the lock is
    // tested.
    See(panel.camera.RadioFixDistance);
    EXPECT_FALSE(CanTap(panel.camera.RadioFixDistance) || CanTap(settings.btnCaptureModeSync));
    Close(panel.CamSettingPanel);

    Tap(settings.btnDisplay);
    Tap(settings.radioFreeView);
    Tap(settings.radioHeight);
    Screenshot("settings-display");
    Tap(panel.ValueRangePointSize->BtnPlus);
    Tap(settings.pointOpacity->BtnMinus);
    Tap(app.view3d.radioPlayerBall);
    Tap(panel.Tgl_OperateTipEnable);
    Tap(settings.btnInfo);
    Screenshot("settings-display-end");
    // Read after all the taps, so a later choice that undid an earlier one would show. One tap on
    // plus adds 1 to the model's default size, and one on minus leaves an opacity of 0.9.
    EXPECT_EQ(Settings::viewMode, Types::ViewMode::FV);
    EXPECT_EQ(Settings::cloudType, Types::CloudType::HeightBased);
    EXPECT_EQ(app.view3d.cloudManager->PointSize, Settings::ModelValue("default-point-size", 0) + 1);
    EXPECT_FLOAT_EQ(app.view3d.cloudManager->PointTransparency, 0.9F);
    EXPECT_FALSE(Settings::OperateTipEnable);
    EXPECT_EQ(phone.openedUrls, QStringList{"http://127.0.0.1:8080/docs"});
}

} // namespace
} // namespace Quorvel
