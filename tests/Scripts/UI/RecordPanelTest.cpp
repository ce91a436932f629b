/*
 * Feeds scanner statuses to the scan screen and checks what the operator sees: state texts,
 * readouts, previews, reminders and tips. A test edits the shared status, then lets passes run so
 * that the screen's loop picks it up, and reads the widgets afterwards. Many results depend on the
 * step from one state to the next, so the order of the states given to GoThrough matters as much
 * as the last one. Passes without a status stand for a lost connection.
 */
#include "Scripts/Common/StatusTables.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "tests/support/ScanApp.h"
#include "tests/support/TestSettings.h"

#include <QFileInfo>

namespace Quorvel {
namespace {

using namespace Testing;
using enum Types::StateRecordType;
using testing::ElementsAre;

struct RecordPanelTest : ScanTest {
    UI::ScanStatusDisplay& display = panel.statusDisplay;
    UI::ScanReadouts& readouts = panel.readouts;
    Common::SystemInfo::RtkData& rtk = status.rtk.rtkData;
};

TEST_F(RecordPanelTest, EachStateHasItsLookAndOnlyRecordingFeedsTheView) {
    using Color = Types::RecordStatusColor;
    // Rows without a reminder leave it null, which matches neither dialog, so both are then
    // expected to be hidden. The last two rows are codes outside the known states.
    const struct {
        int state;
        const char* text;
        QColor color;
        const char* sprite;
        Engine::Widget* reminder = nullptr;
    } rows[] = {
        {0, "设备自检中", Color::Green, "spokes"},
        {1, "设备存储空间不足", Color::Red, "record"},
        {2, "设备就绪", Color::Green, "record"},
        {3, "初始化中，请保持设备静止", Color::Blue, "spokes", &display.RemindRecordInitDialog},
        {4, "数据采集中", Color::Green, "stop"},
        {5, "数据保存中", Color::Blue, "spokes", &display.RemindRecordSaveDialog},
        {6, "设备存储空间不足，数据强制保存中", Color::Red, "spokes", &display.RemindRecordSaveDialog},
        {-1, "设备状态未知", Color::Green, "spokes"},
        {1 << 30, "设备状态未知", Color::Green, "spokes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        status.record.statusCode = row.state;
        Passes();
        EXPECT_EQ(display.TextStatus.Text(), row.text);
        EXPECT_EQ(display.ImageStatus.Color(), row.color);
        EXPECT_EQ(display.ImageBtnRecord.Sprite(), row.sprite);
        // The turning angle must return to zero when the spokes give way to another sprite, or the
        // record icon would stand askew.
        EXPECT_EQ(display.ImageBtnRecord.Rotation() != 0, row.sprite == QString("spokes"));
        for (const Engine::Widget* reminder : {&display.RemindRecordInitDialog, &display.RemindRecordSaveDialog})
            EXPECT_EQ(reminder->IsVisible(), reminder == row.reminder);
        EXPECT_THAT((std::array{panel.cloudRender->enableUpdate, panel.odomRender->enableUpdate,
                                panel.fingerEvent->enableFocusTrace, panel.BtnCtrlPoint.IsInteractable()}),
                    testing::Each(row.state == 4));
        // The raw number is kept even for codes without a state of their own, such as 1 << 30.
        EXPECT_EQ(static_cast<int>(WorkingProjectMonitor::CurStateRecordType), row.state);
    }

    // The same error state reads differently when the disk in use has no size at all: a missing
    // card instead of a full one.
    status.disk.internalDisk = {};
    GoThrough(StateError);
    EXPECT_EQ(display.TextStatus.Text(), "未插入SD卡");
}

TEST_F(RecordPanelTest, DurationAndFreeSpace) {
    // Hours appear only when there are some and wrap after a day: 90,000 s is 25 h and shows
    // 01:00:00, and INT_MAX leaves 11,647 s after whole days, which is 03:14:07. Of the negative
    // values, -1 counts as zero and -2 as unknown.
    const std::pair<int, QString> durations[] = {{3725, "01:02:05"},   {125, "02:05"}, {-1, "00:00"},
                                                 {90'000, "01:00:00"}, {-2, "未知"},   {INT_MAX, "03:14:07"}};
    for (const auto& [seconds, text] : durations) {
        status.record.duration = seconds;
        Passes();
        EXPECT_EQ(readouts.TextRecordDuration.Markup(), "作业时间 <color=#1890ff>" + text + "</color>");
    }

    // Free space is rounded down: 11 GiB less 1 GiB is 10G, and one more used byte makes it 9G,
    // red and blinking. A total of zero means unknown. More used than total gives 0B instead of a
    // huge number from unsigned wraparound, and does not blink.
    const std::tuple<std::uint64_t, std::uint64_t, QString, bool> disks[] = {
        {11 * GiB, GiB, "1890ff>10G", false},
        {11 * GiB, GiB + 1, "ff0000>9G", true},
        {0, 0, "1890ff>未知", false},
        {1, UINT64_MAX, "ff0000>0B", false},
    };
    // The readout must now follow the external disk, the one that the rows fill in.
    status.disk.useInternal = false;
    for (const auto& [total, used, text, blinks] : disks) {
        status.disk.externalDisk = {.totalSize = total, .usedSize = used};
        Passes(25);
        EXPECT_EQ(readouts.TextStorage.Markup(), "剩余空间 <color=#" + text + "</color>");
        EXPECT_EQ(readouts.storageBlink.IsBlinking(), blinks);
    }
}

TEST_F(RecordPanelTest, SignalAndBattery) {
    // The values stand on both sides of each step: 1 to 5 give no bars, 6 to 11 one, 12 to 19 two,
    // 20 to 25 three and 26 to 31 four. Zero and 32 fall outside and show the error sprite.
    const std::pair<int, QString> signalBars[] = {{0, "error"}, {1, "0"},  {5, "0"},  {6, "1"},
                                                  {11, "1"},    {12, "2"}, {19, "2"}, {20, "3"},
                                                  {25, "3"},    {26, "4"}, {31, "4"}, {32, "error"}};
    for (const auto& [strength, bars] : signalBars) {
        rtk.signalStrength = strength;
        Passes();
        EXPECT_EQ(readouts.ImageSignal.Sprite(), "signal-" + bars) << strength;
    }

    using Color = Types::ImageBatteryStatusColor;
    // Yellow runs from 30 down to 16 and red begins at 15, but blinking starts one step later, at
    // 14. Values below 1 count as an unknown charge, so they stay red without blinking and bring
    // up the unknown mark.
    const std::tuple<int, QColor, bool> charges[] = {
        {31, Color::Green, false}, {30, Color::Yellow, false}, {16, Color::Yellow, false},  {15, Color::Red, false},
        {14, Color::Red, true},    {0, Color::Red, false},     {INT_MIN, Color::Red, false}};
    for (const auto& [percent, color, blinks] : charges) {
        SCOPED_TRACE(percent);
        status.battery.batteryData.availPercent = percent;
        Passes(25);
        EXPECT_EQ(readouts.ImageBatteryStatus.Color(), color);
        EXPECT_EQ(readouts.batteryBlink.IsBlinking(), blinks);
        EXPECT_EQ(readouts.ImageUnknownBtnBatteryStatus.IsVisible(), percent < 1);
    }
}

// Leaves Start to the test, so that the platform and the status can be set before the app comes
// up.
struct RecordPanelOnAndroid : testing::Test, ScanApp {};

TEST_F(RecordPanelOnAndroid, CorrectionsThroughThePhoneShowThePhonesSignal) {
    phone.platform = Engine::PlatformKind::Android;
    Start();
    // A strength of 7 would give signal-1 if the scanner's own modem were shown, so signal-4 below
    // can only come from the phone.
    status.rtk.rtkData = {.signalStrength = 7, .rtcmSource = 1};
    OpenScanScreen();
    for (const bool cellular : {true, false}) {
        phone.plugin.cellularEnabled = cellular;
        Passes();
        EXPECT_EQ(panel.readouts.TextRtcmSource.Text(), "E");
        EXPECT_EQ(panel.readouts.ImageSignal.Sprite(), cellular ? "signal-4" : "signal-error");
    }
}

TEST_F(RecordPanelTest, RtkCodesOutsideTheTablesAndMarkupFromTheScannerAreShownSafely) {
    EXPECT_EQ(readouts.TextRtkQuality.Markup(), "<color=#00ff00>RTK</color> <color=#1890ff>固定解</color>");

    // The height is left out and must show as blank. The latitude looks like a markup tag and must
    // appear as plain text, while the unknown quality code drops the colour around RTK.
    rtk = {.stationConnectionStatus = 9,
           .numSats = "7",
           .lat = "<size=99>",
           .lon = "1",
           .qualityCode = 77,
           .rtcmSource = 5};
    Passes();
    EXPECT_EQ(readouts.TextRtkQuality.Markup(), "RTK <color=#1890ff>异常</color>");
    EXPECT_EQ(readouts.TextRtkDetail.Text(), "基站连接状态：未知\n经度：1\n纬度：<size=99>\n椭球高：\n卫星数：7");
    EXPECT_EQ(readouts.TextRtcmSource.Text(), "?");
    EXPECT_TRUE(log.Has("RTK.stationConnectionStatus Error, value is: 9"));
}

TEST_F(RecordPanelTest, OnlyAScanThatBeginsFromReadyClearsTheView) {
    Engine::LineRenderer& path = *panel.odomRender->trajectory;
    path.SetPositions({{0, 0, 0}, {1, 0, 0}});
    // This recording was not reached from the ready state, and neither it nor the lost connection
    // after it counts as a new scan, so the two points stay.
    GoThrough(StateSelfCheck, StateInit, StateRecord);
    PassesWithoutStatus();
    GoThrough(StateRecord);
    EXPECT_EQ(path.Positions().size(), 2U);

    // Ready followed by init is the one sequence here that marks a new scan and empties the path.
    GoThrough(StateReady, StateInit);
    EXPECT_TRUE(path.Positions().empty());
}

TEST_F(RecordPanelTest, ASavedScanOffersItsReportUntilTheNextBegins) {
    UI::ConfirmationDialog& saved = *panel.RemindRecordSaveFinishDialog;
    for (const bool isQ730 : {false, true}) {
        Settings::IsQ730 = isQ730;
        status.record.projectName = "Hall";
        // The dialog answers the step from saving to ready. The second round takes the forced
        // save, which must count as saving too.
        GoThrough(StateRecord, isQ730 ? StateForceSave : StateSave);
        // The scanner stops naming the project before it is ready again, so the name has to be
        // remembered from the recording for the report to be found.
        status.record.projectName = "";
        GoThrough(StateReady);
        ASSERT_TRUE(saved.IsOn());
        saved.BtnYes.tap();
        Passes();
        EXPECT_FALSE(saved.IsOn());
        EXPECT_EQ(panel.btn_toJobReport.IsVisible(), !isQ730);
        EXPECT_EQ(WorkingProjectMonitor::CurWorkingProjectName(), "Hall");

        GoThrough(StateInit);
        EXPECT_FALSE(panel.btn_toJobReport.IsVisible());
    }
}

TEST_F(RecordPanelTest, WithoutAStatusNothingIsClaimedAndTheScanIsPickedUpAgain) {
    panel.RtkSettingPanel.TurnOn();
    GoThrough(StateInit);
    // Losing the status must withdraw what the last one claimed: the init reminder goes, the
    // readouts fall back to unknown or blank, and the RTK settings are locked.
    PassesWithoutStatus();
    EXPECT_EQ(display.TextStatus.Text(), "设备断连，请连接设备");
    EXPECT_FALSE(display.RemindRecordInitDialog.IsVisible());
    EXPECT_EQ(readouts.TextStorage.Text(), "剩余空间 未知");
    EXPECT_EQ(readouts.TextRtkStatus.Text(), "基站连接状态：\n经度：\n纬度：\n椭球高：\n卫星数：");
    EXPECT_TRUE(readouts.ImageUnknownBtnBatteryStatus.IsVisible());
    EXPECT_FALSE(panel.CanvasGroupRtkSettingPanel.IsInteractable());
    app.scan.btnRecord.tap();
    EXPECT_TRUE(Http().Requests("/record/").empty());

    // The connection returns in the middle of a recording, with no init seen since; rendering must
    // start from the state alone.
    GoThrough(StateRecord);
    EXPECT_TRUE(panel.cloudRender->enableUpdate);
    GoThrough(StateReady);
    EXPECT_TRUE(panel.CanvasGroupRtkSettingPanel.IsInteractable());
}

TEST_F(RecordPanelTest, TheLoopRestsWhileTheScreenIsClosedAndThenCatchesUp) {
    GoThrough(StateRecord, StateSave);
    app.scan.btnHome.tap();
    EXPECT_TRUE(app.windows.home.IsOn());
    // These statuses arrive while the home screen is open, so the text still shows the saving
    // state from before.
    GoThrough(StateReady, StateReady);
    EXPECT_EQ(display.TextStatus.Text(), "数据保存中");

    // The loop compares with the last state it handled, which was saving, so the finish is noticed
    // although it happened while the screen was closed.
    OpenScanScreen();
    EXPECT_TRUE(panel.RemindRecordSaveFinishDialog->IsOn());
}

TEST_F(RecordPanelTest, APhotoSoundsOnceAtEachEnd) {
    status.record.isTakingPhoto = true;
    // The flag is set through three passes, yet the sound plays once, because it is tied to the
    // change of the flag.
    GoThrough(StateReady, StateRecord, StateRecord);
    EXPECT_EQ(display.TextStatus.Text(), "拍照中，请保持设备稳定");
    status.record.isTakingPhoto = false;
    Passes(3);
    EXPECT_THAT(phone.playedSounds, ElementsAre(HasText("TakePhotoOn.wav"), HasText("TakePhotoOff.wav")));
    // Checks that the paths lead to real files, which a match on the names alone would not show.
    EXPECT_TRUE(std::ranges::all_of(phone.playedSounds, [](const QString& path) { return QFileInfo::exists(path); }));
}

TEST_F(RecordPanelTest, APreviewShowsTheNewestPictureThatFitsItsData) {
    const Engine::ImageWidget& left = panel.previews.LeftRawImageCamera;
    // Six bytes are two RGB pixels, which fit both a 2 by 1 and a 1 by 2 picture; the later
    // message must win.
    const QByteArray redOverBlue = QByteArray::fromHex("ff0000 0000ff");
    Ros().leftImage.ReceiveMessage({2, 1, redOverBlue});
    Ros().leftImage.ReceiveMessage({1, 2, redOverBlue});
    GoThrough(StateRecord);

    // The size of the last one comes to 6 in 32 bits.
    for (const auto& [width, height] : {std::pair{1U, 1U}, {2U, 2U}, {0U, 0U}, {~0U, ~0U}, {0x8000'0001U, 2U}}) {
        // 1 by 1 needs 3 bytes and 2 by 2 needs 12, so neither fits the six given. The last is
        // 0x80000001 x 2 x 3 = 0x300000006; cut to 32 bits it would pass for a match. The picture
        // from before the loop must survive all five.
        Ros().leftImage.ReceiveMessage({width, height, redOverBlue});
        Passes();
    }
    ASSERT_EQ(left.Texture().size(), QSize(1, 2));
    EXPECT_EQ(left.Texture().pixelColor(0, 0), Qt::red);
    EXPECT_EQ(left.Texture().pixelColor(0, 1), Qt::blue);

    app.settings.UpdateDeviceConfig("Haldrun-Lidar-Go");
    // Starting at 1 with a width of -1 reads the texture from right to left, so this device's left
    // preview is mirrored.
    EXPECT_EQ(left.UvRect().topLeft(), QPointF(1, 0));
    EXPECT_EQ(left.UvRect().width(), -1);
}

struct OperatingTipTest : ScanTest {
    UI::OperatingTipPanel& tips = *app.scan.tips;

    // An empty result means that the part is hidden, whatever text it still holds; the same goes
    // for HintTip.
    QString RtkTip() const { return tips.rtkPart.IsVisible() ? tips.tipText.Text() : QString(); }
    QString HintTip() const { return tips.userHintPart.IsVisible() ? tips.userHint_tipText.Text() : QString(); }

    void Fix(int quality, int passes = 1) {
        status.rtk.rtkData.qualityCode = quality;
        Passes(passes);
    }

    void Hint(Types::UserHintStatusCode code, int passes = 1) {
        status.mapping.mappingData.userHintCode = static_cast<int>(code);
        Passes(passes);
    }
};

using enum Types::UserHintStatusCode;

TEST_F(OperatingTipTest, AChangeOfFixDuringARecordingShowsForTwoSeconds) {
    Fix(-1);
    GoThrough(StateRecord);
    // Codes without a fix to announce change the quality but show nothing.
    for (const int silent : {0, -1, 99}) {
        Fix(silent);
        EXPECT_EQ(RtkTip(), "") << silent;
    }
    // The time counts from the latest change: after 20 passes at quality 4 the tip still stands,
    // though the first one began 30 passes ago, and one pass later it is gone.
    Fix(5, 10);
    Fix(4, 20);
    EXPECT_EQ(RtkTip(), LocaleManager::tr("RtkStatusChangeTip") + "固定解");
    Passes();
    EXPECT_EQ(RtkTip(), "");
}

TEST_F(OperatingTipTest, TheLoopTipHidesItselfAndNeverAWarning) {
    GoThrough(StateRecord);
    Hint(Loop_Detected, 20);
    EXPECT_EQ(HintTip(), "检测到回环");
    Passes();
    EXPECT_EQ(HintTip(), "");

    // Going back to normal makes the next loop a change again; the same code repeated would not
    // bring the tip back.
    Hint(Normal);
    Hint(Loop_Detected, 5);
    // The loop tip had 15 passes left, and 30 go by. Its timer must not take the warning down with
    // it.
    Hint(Move_Too_Fast, 30);
    EXPECT_EQ(HintTip(), "移动速度过快");
    EXPECT_EQ(tips.userHint_tipImage.Color(), tips.warn.color);
    Hint(Normal);
    EXPECT_EQ(HintTip(), "");
}

TEST_F(OperatingTipTest, AWarningStandsOnlyWhileTheScannerIsKnownToGiveIt) {
    GoThrough(StateRecord);
    Hint(Drift);
    PassesWithoutStatus();
    EXPECT_EQ(HintTip(), "");
    // The hint code did not change while the connection was gone, so the warning must come back
    // from the current status and not wait for a change.
    Passes();
    EXPECT_EQ(HintTip(), "建图发生漂移");

    // A tip that is already showing has to be translated anew, although its code stays the same.
    app.localeManager.SetNominalLocale("English");
    Passes(2);
    EXPECT_EQ(HintTip(), "The map has drifted");

    GoThrough(StateSave, StateSave);
    EXPECT_EQ(HintTip(), "");
}

TEST_F(OperatingTipTest, TheSwitchSilencesTheTipsAndIsRemembered) {
    // The switch is set on first, so that the later tap is certain to turn it off.
    panel.Tgl_OperateTipEnable.TurnOn();
    Hint(Tilted);
    GoThrough(StateRecord);
    ASSERT_NE(HintTip(), "");
    ASSERT_NE(RtkTip(), "");

    panel.Tgl_OperateTipEnable.tap();
    // Both codes change after the tap, so either would raise a tip if the switch were ignored.
    Hint(Drift);
    Fix(1);
    EXPECT_EQ(HintTip() + RtkTip(), "");
    EXPECT_EQ(StoredUserConfig(*this)["operate_tip_enable"], false);
}

} // namespace
} // namespace Quorvel
