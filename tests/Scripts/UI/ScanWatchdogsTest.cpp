#include "tests/support/ScanApp.h"

namespace Quorvel {
namespace {

using namespace Testing;
using enum Types::StateRecordType;
using Types::RecorderHms;

struct ScanWatchdogsTest : ScanTest {
    static constexpr int Never = 0;

    UI::ConfirmationDialog& alert = *panel.DialogOnlyYes;

    int RecordingPassesUntilAlert() {
        for (int passes = 1; passes <= 40; ++passes) {
            GoThrough(StateRecord);
            if (alert.IsOn())
                return passes;
        }
        return Never;
    }

    void SetRecorder(RecorderHms state) { status.recorder.statusCodes = {Types::HmsCode(state)}; }
};

TEST_F(ScanWatchdogsTest, ARecorderThatDoesNotStartIsReportedOnTheSixthPass) {
    const struct {
        RecorderHms state;
        bool hasStatus;
        bool isQ730;
        int passes;
    } rows[] = {
        {RecorderHms::Running, true, false, Never},   {RecorderHms::Ready, true, false, Never},
        {RecorderHms::Uninitialized, true, false, 6}, {RecorderHms::Error, true, false, 6},
        {RecorderHms::Running, false, false, 6},      {RecorderHms::Ready, false, false, 6},
        {RecorderHms::Error, true, true, Never},
    };
    for (const auto& row : rows) {
        alert.BtnYes.tap();
        SetRecorder(row.state);
        status.recorder.hasStatus = row.hasStatus;
        Settings::IsQ730 = row.isQ730;
        GoThrough(StateReady, StateInit);
        EXPECT_EQ(RecordingPassesUntilAlert(), row.passes) << &row - rows;
    }
    EXPECT_TRUE(Http().Requests("/record/").empty());
}

TEST_F(ScanWatchdogsTest, OnlyARunningRecorderOrAnAcknowledgementStartsTheCountAfresh) {
    for (const auto& [between, passesLeft] : {std::pair{RecorderHms::Running, 20}, {RecorderHms::Ready, 5}}) {
        SetRecorder(RecorderHms::Running);
        GoThrough(StateRecord);
        SetRecorder(RecorderHms::Error);
        Passes(15);
        SetRecorder(between);
        Passes();
        SetRecorder(RecorderHms::Error);
        EXPECT_EQ(RecordingPassesUntilAlert(), passesLeft);
        Passes(7);
        alert.BtnYes.tap();
    }
    EXPECT_EQ(RecordingPassesUntilAlert(), 20);
}

TEST_F(ScanWatchdogsTest, ALidarErrorIsReportedEveryTwoSecondsUntilItClears) {
    status.lidar.msg = "error in lower case";
    EXPECT_EQ(RecordingPassesUntilAlert(), Never);

    status.lidar.msg = "ERROR 1";
    Passes(19);
    status.lidar.msg = "ERROR 2";
    EXPECT_EQ(RecordingPassesUntilAlert(), 20);
    EXPECT_EQ(alert.TextMessage.Text(), LocaleManager::tr("LiDARMsgError"));
    alert.BtnYes.tap();
    EXPECT_EQ(RecordingPassesUntilAlert(), 20);

    status.lidar.msg = "";
    Passes();
    EXPECT_TRUE(alert.IsOn());
    status.lidar.msg = "working";
    Passes();
    EXPECT_FALSE(alert.IsOn());
}

struct AutomaticStopTest : ScanTest {
    UI::CountDownDialog& countdown = *panel.countDownDialog;
    int& battery = status.battery.batteryData.availPercent;

    std::size_t Stops() const { return Http().Requests("/record/stop").size(); }

    void DrainTheBatteryWhileRecording() {
        battery = 6;
        GoThrough(StateRecord);
        ASSERT_FALSE(countdown.IsOn());
        battery = 5;
        Passes();
        ASSERT_TRUE(countdown.IsOn());
    }
};

TEST_F(AutomaticStopTest, TheScanIsStoppedNineSecondsAfterTheDiskRunsLow) {
    SetFreeDisk(5 * GiB + 1);
    GoThrough(StateRecord);
    ASSERT_FALSE(countdown.IsOn());

    SetFreeDisk(5 * GiB);
    Passes();
    for (int left = 9; left >= 1; --left) {
        EXPECT_EQ(countdown.TextMessage.Markup(),
                  QString("剩余空间不足5G\n<color=#ff0000>%1</color>秒后将自动保存并结束工程").arg(left));
        EXPECT_EQ(Stops(), 0U);
        Passes(10);
    }
    EXPECT_FALSE(countdown.IsOn());
    Passes(100);
    EXPECT_EQ(Stops(), 1U);
}

TEST_F(AutomaticStopTest, NothingIsSentForADropOutsideARecordingOrAfterAStopByHand) {
    battery = 0;
    Passes();
    EXPECT_FALSE(countdown.IsOn());
    GoThrough(StateInit, StateRecord);
    Passes(100);
    EXPECT_EQ(Stops(), 0U);

    DrainTheBatteryWhileRecording();
    EXPECT_THAT(countdown.TextMessage.Text(), HasText("电池电量不足5%"));
    GoThrough(StateSave);
    Passes(10);
    EXPECT_FALSE(countdown.IsOn());
    Passes(100);
    EXPECT_EQ(Stops(), 0U);
}

TEST_F(AutomaticStopTest, CountdownsThatOverlapSendOneStop) {
    SetFreeDisk(6 * GiB);
    DrainTheBatteryWhileRecording();
    Passes(30);
    SetFreeDisk(4 * GiB);
    Passes(100);
    EXPECT_EQ(Stops(), 1U);

    GoThrough(StateReady, StateInit, StateRecord);
    SetFreeDisk(6 * GiB);
    DrainTheBatteryWhileRecording();
    Passes(100);
    EXPECT_EQ(Stops(), 2U) << "a later scan is stopped too";
}

TEST_F(AutomaticStopTest, ACountdownThatALostLinkBrokeOffStartsAgainWithTheLink) {
    DrainTheBatteryWhileRecording();
    PassesWithoutStatus(100);
    EXPECT_FALSE(countdown.IsOn());
    EXPECT_EQ(Stops(), 0U);

    Passes(91);
    EXPECT_EQ(Stops(), 1U);
}

TEST_F(AutomaticStopTest, TheCountGoesOnWhileTheScreenIsClosed) {
    for (const auto stateMeanwhile : {StateRecord, StateSave}) {
        SCOPED_TRACE(static_cast<int>(stateMeanwhile));
        const std::size_t stopsBefore = Stops();
        DrainTheBatteryWhileRecording();
        app.scan.btnHome.tap();
        Passes(40);
        status.record.statusCode = static_cast<int>(stateMeanwhile);
        Passes(45);
        EXPECT_EQ(Stops(), stopsBefore);
        Passes(65);
        EXPECT_EQ(Stops(), stopsBefore + (stateMeanwhile == StateRecord ? 1 : 0));
        EXPECT_FALSE(countdown.IsOn());

        status.record.statusCode = static_cast<int>(StateReady);
        OpenScanScreen();
        if (stateMeanwhile == StateRecord) {
            ASSERT_TRUE(panel.RemindRecordSaveFinishDialog->IsOn()) << "as after a press";
            panel.RemindRecordSaveFinishDialog->BtnYes.tap();
        }
    }
}

} // namespace
} // namespace Quorvel
