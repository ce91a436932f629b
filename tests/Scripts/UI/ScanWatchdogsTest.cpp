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

    /// Counting the pass in which the stop goes out.
    int PassesUntilStop() {
        const std::size_t before = Stops();
        for (int passes = 1; passes <= 200; ++passes) {
            Passes();
            if (Stops() > before)
                return passes;
        }
        return 0;
    }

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
    EXPECT_EQ(PassesUntilStop(), 60);
    // As a scanner that takes the stop reports it: the disk's countdown ends at its next step, without a stop.
    Http().Reply("/record/stop", Accepted);
    GoThrough(StateSave);
    Passes(9);
    EXPECT_FALSE(countdown.IsOn());
    Passes(100);
    EXPECT_EQ(Stops(), 1U);

    GoThrough(StateReady, StateInit, StateRecord);
    SetFreeDisk(6 * GiB);
    DrainTheBatteryWhileRecording();
    Passes(100);
    EXPECT_EQ(Stops(), 2U) << "a later scan is stopped too";
}

TEST_F(AutomaticStopTest, TheCountGoesOnWhileTheScreenIsClosed) {
    for (const auto stateMeanwhile : {StateRecord, StateSave}) {
        SCOPED_TRACE(static_cast<int>(stateMeanwhile));
        const std::size_t stopsBefore = Stops();
        DrainTheBatteryWhileRecording();
        app.scan.btnHome.tap();
        Passes(40);
        status.record.statusCode = static_cast<int>(stateMeanwhile);
        // The stop goes out 9 s after the drop, and not a pass before or after.
        Passes(49);
        EXPECT_EQ(Stops(), stopsBefore);
        Passes();
        EXPECT_EQ(Stops(), stopsBefore + (stateMeanwhile == StateRecord ? 1 : 0));
        EXPECT_FALSE(countdown.IsOn());
        Passes(60);
        EXPECT_EQ(Stops(), stopsBefore + (stateMeanwhile == StateRecord ? 1 : 0));

        status.record.statusCode = static_cast<int>(StateReady);
        OpenScanScreen();
        if (stateMeanwhile == StateRecord) {
            ASSERT_TRUE(panel.RemindRecordSaveFinishDialog->IsOn()) << "as after a press";
            panel.RemindRecordSaveFinishDialog->BtnYes.tap();
        }
    }
}

TEST_F(AutomaticStopTest, AfterThreeRefusalsTheOperatorIsAskedToStopTheScanUntilItEnds) {
    UI::ConfirmationDialog& dialog = *panel.RemindStopByHandDialog;
    for (const bool stopsFromTheDialog : {false, true}) {
        SCOPED_TRACE(stopsFromTheDialog);
        DrainTheBatteryWhileRecording();
        for (int refusals = 0; refusals < 3; ++refusals) {
            ASSERT_GT(PassesUntilStop(), 0);
            EXPECT_FALSE(dialog.IsOn());
            Http().Reply("/record/stop", Refused);
        }
        Passes(100);
        ASSERT_TRUE(dialog.IsOn());
        EXPECT_EQ(dialog.TextMessage.Text(), LocaleManager::tr("扫描仪未能自动保存并结束工程，请手动停止扫描。"));
        if (!stopsFromTheDialog) {
            dialog.BtnNo.tap();
            EXPECT_FALSE(dialog.IsOn());
            continue;
        }
        const std::size_t stops = Stops();
        dialog.BtnYes.tap();
        Passes();
        EXPECT_EQ(Stops(), stops + 1);
        Http().Reply("/record/stop", Accepted);
        EXPECT_TRUE(dialog.IsOn()) << "until the status shows the scan end";
        GoThrough(StateSave);
        EXPECT_FALSE(dialog.IsOn());
    }
    EXPECT_EQ(log.Count("Automatic stop failed (refused): code=7, msg=busy"), 6);
}

/// How the scanner takes a stop that the app sends.
enum class Answer {
    Takes,       ///< It saves from its next status on.
    TakesLate,   ///< It still reports StateRecord for 1.5 s, within the time that the app allows a status to lag.
    TakesSlowly, ///< It says so at once, but reports StateRecord for 3 s, longer than the app allows.
    Refuses,     ///< It answers with a code other than 0, and records on.
    RefusesLate, ///< The same, after 5 s.
    IsLost,      ///< The request fails in transport, and the scanner records on.
    TimesOut,    ///< The same, with no answer in time.
    Unavailable, ///< Its web API, restarting, answers 502, and the scanner records on.
    BadRequest,  ///< Its web API answers 400, and the scanner records on.
};

/// Passes without a status: from `from`, up to but not including `until`.
struct Gap {
    int from;
    int until;
};

/// The events of a scan whose battery runs low, in passes of the scan screen's loop (tenths of a second) after the
/// battery's drop to 5 %, which is pass 0; and the passes in which a stop should go out.
struct Order {
    const char* name;
    std::optional<int> diskDrop;                ///< The disk falls from 6 to 4 GiB.
    std::vector<std::pair<int, int>> charges;   ///< The battery reads so much from then on.
    std::vector<Answer> answers{Answer::Takes}; ///< To each stop in turn, the last to all that follow.
    std::vector<Gap> gaps;
    /// The scanner goes into a state by itself, as with its own button. In StateInit it begins another scan.
    std::vector<std::pair<int, Types::StateRecordType>> states;
    std::optional<int> press; ///< The operator presses the record button, after the pass.
    bool away = false;        ///< The operator goes to the home screen after the drop.
    /// The app knows the API as v2.2, and the scanner, on v2.3, answers that API's path with 404.
    bool isKnownAsOlder = false;
    std::vector<int> stops;
    std::optional<int> told; ///< The pass after which the operator is asked to stop the scan by hand.
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

/// Each order is played for three minutes from the drop, which outlasts every wait of a countdown.
struct AutomaticStopOrder : AutomaticStopTest, testing::WithParamInterface<Order> {
    static constexpr int PlayedPasses = 1800;
    static constexpr int SavePasses = 30;

    /// The passes in which a stop went out.
    std::vector<int> Play(const Order& order) {
        if (order.isKnownAsOlder)
            Settings::apiVersion = Common::Version{2, 2};
        SetFreeDisk(6 * GiB);
        battery = 6;
        status.record.projectName = "2026-12-30_05-00-00";
        GoThrough(StateRecord);
        std::vector<int> stops;
        std::optional<int> saving;
        std::vector<int> lateRefusals;
        std::optional<int> told;
        for (int pass = 0; pass < PlayedPasses; ++pass) {
            if (pass == 0)
                battery = 5;
            if (std::erase(lateRefusals, pass) > 0)
                Http().Reply("/record/stop", Refused);
            Play(order, pass, saving);
            if (pass == 0 && order.away)
                app.scan.btnHome.tap();
            if (order.press == pass)
                app.scan.btnRecord.tap();
            if (!told && panel.RemindStopByHandDialog->IsOn())
                told = pass;
            while (Http().IsPending("/record/request_stop"))
                Http().Reply("/record/request_stop", R"({"detail":"Not Found"})", 404);
            while (Stops() > stops.size()) {
                stops.push_back(pass);
                switch (order.answers[std::min(stops.size(), order.answers.size()) - 1]) {
                case Answer::Takes: saving = pass + 1; break;
                case Answer::TakesLate: saving = pass + 15; break;
                case Answer::TakesSlowly: saving = pass + 30; break;
                case Answer::Refuses: Http().Reply("/record/stop", Refused); continue;
                case Answer::RefusesLate: lateRefusals.push_back(pass + 50); continue;
                case Answer::IsLost: Http().Fail("/record/stop"); continue;
                case Answer::TimesOut: Http().Fail("/record/stop", Engine::HttpFailure::Timeout); continue;
                case Answer::Unavailable: Http().Reply("/record/stop", R"({"detail":"Bad Gateway"})", 502); continue;
                case Answer::BadRequest: Http().Reply("/record/stop", R"({"detail":"Bad Request"})", 400); continue;
                }
                Http().Reply("/record/stop", Accepted);
            }
        }
        EXPECT_FALSE(countdown.IsOn());
        EXPECT_EQ(told, order.told);
        EXPECT_EQ(Http().Requests("/record/request_stop").size(), order.isKnownAsOlder ? 1U : 0U);
        return stops;
    }

    /// One pass, after what the scanner does in it.
    void Play(const Order& order, int pass, std::optional<int> saving) {
        if (order.diskDrop == pass)
            SetFreeDisk(4 * GiB);
        for (const auto& [at, percent] : order.charges)
            if (at == pass)
                battery = percent;
        for (const auto& [at, state] : order.states) {
            if (at != pass)
                continue;
            status.record.statusCode = static_cast<int>(state);
            if (state == StateInit)
                status.record.projectName = "2026-12-30_05-01-00";
        }
        if (saving == pass)
            status.record.statusCode = static_cast<int>(StateSave);
        if (saving && *saving + SavePasses == pass && status.record.statusCode == static_cast<int>(StateSave))
            status.record.statusCode = static_cast<int>(StateReady);
        if (std::ranges::any_of(order.gaps, [pass](const Gap& gap) { return pass >= gap.from && pass < gap.until; }))
            PassesWithoutStatus();
        else
            Passes();
    }
};

TEST_P(AutomaticStopOrder, EndsTheScanOnceOrNotAtAll) {
    EXPECT_EQ(Play(GetParam()), GetParam().stops);
}

std::string OrderName(const testing::TestParamInfo<Order>& info) {
    return info.param.name;
}

using enum Answer;

/// A stop that does not reach the scanner is sent again 2, 4 and 8 s later, then every 10 s, for as long as it records.
std::vector<int> ResentWhileRecording(int first) {
    std::vector<int> stops{first, first + 20, first + 60, first + 140};
    for (int pass = stops.back() + 100; pass < AutomaticStopOrder::PlayedPasses; pass += 100)
        stops.push_back(pass);
    return stops;
}

// Mend 1: a stop that did not take is sent again, 2 s after the last stop, while the status still says that the
// same scan records: three at most, for countdowns that overlap as for one alone. A stop that the scanner says took is
// not sent again however long its status lags, nor is one to a scan that the status has shown to end.
const Order StopsThatDidNotTake[] = {
    {.name = "RefusedOnce", .answers = {Refuses, Takes}, .stops = {90, 110}},
    {.name = "LostOnce", .answers = {IsLost, Takes}, .stops = {90, 110}},
    {.name = "RefusedSlowly", .answers = {RefusesLate, Takes}, .stops = {90, 140}},
    {.name = "TakenSlowly", .answers = {TakesSlowly}, .stops = {90}},
    {.name = "TakenTheDiskLater", .diskDrop = 30, .stops = {90}},
    {.name = "RefusedTheDiskLater", .diskDrop = 30, .answers = {Refuses}, .stops = {90, 110, 130}, .told = 131},
    {.name = "LostTheDiskLater", .diskDrop = 30, .answers = {IsLost}, .stops = ResentWhileRecording(90)},
    {.name = "TakenAtTheSecondTry", .diskDrop = 30, .answers = {Refuses, Takes}, .stops = {90, 110}},
    {.name = "TakenBothAtOnce", .diskDrop = 0, .stops = {90}},
    {.name = "TakenLateBothAtOnce", .diskDrop = 0, .answers = {TakesLate}, .stops = {90}},
    {.name = "RefusedBothAtOnce", .diskDrop = 0, .answers = {Refuses}, .stops = {90, 110, 130}, .told = 131},
    {.name = "TakenLateTheDiskASecondLater", .diskDrop = 10, .answers = {TakesLate}, .stops = {90}},
    {.name = "LostTheDiskASecondLater", .diskDrop = 10, .answers = {IsLost, IsLost, Takes}, .stops = {90, 110, 150}},
    {.name = "TakenLateAfterAPress", .answers = {TakesLate}, .press = 85, .stops = {85}},
    {.name = "RefusedAfterAPress", .answers = {Refuses}, .press = 85, .stops = {85, 105, 125, 145}, .told = 146},
    {.name = "StoppedAndStartedAgainWithinTheWait",
     .answers = {Refuses, Takes},
     .states = {{96, StateReady}, {98, StateInit}, {100, StateRecord}},
     .press = 92,
     .stops = {90, 92}},
};
INSTANTIATE_TEST_SUITE_P(AStopThatDidNotTakeIsSentAgain, AutomaticStopOrder, testing::ValuesIn(StopsThatDidNotTake),
                         OrderName);

// Mend 2: no status means not known, not stopped. The count goes on; at its end the freshest status decides, or the
// first that comes back within a minute; after that the scan screen's next pass, as at a new drop.
const Order LinkLosses[] = {
    {.name = "ThreeSecondsAway", .gaps = {{20, 50}}, .away = true, .stops = {90}},
    {.name = "ThreeSecondsOnTheScanScreen", .gaps = {{20, 50}}, .stops = {90}},
    {.name = "OverTheEnd", .gaps = {{50, 120}}, .stops = {120}},
    {.name = "OverTheEndAway", .gaps = {{50, 120}}, .away = true, .stops = {120}},
    {.name = "OverTheEndWhileTheScannerSaves", .gaps = {{50, 120}}, .states = {{100, StateSave}}, .stops = {}},
    {.name = "FlickeringThroughTheEnd", .gaps = {{10, 20}, {40, 45}, {85, 95}}, .stops = {95}},
    {.name = "AlmostAMinuteAfterTheEnd", .gaps = {{50, 680}}, .stops = {680}},
    {.name = "TwoMinutes", .gaps = {{50, 1300}}, .stops = {1390}},
    {.name = "TwoMinutesAway", .gaps = {{50, 1300}}, .away = true, .stops = {}},
    {.name = "OverTheEndWhileTheScannerBeginsAnotherScan",
     .gaps = {{50, 120}},
     .states = {{60, StateSave}, {80, StateReady}, {90, StateInit}, {100, StateRecord}},
     .stops = {}},
    {.name = "BetweenStopsWhileTheScannerBeginsAnotherScan",
     .answers = {Refuses},
     .gaps = {{95, 140}},
     .states = {{100, StateSave}, {110, StateReady}, {115, StateInit}, {120, StateRecord}},
     .stops = {90}},
    {.name = "TwoMinutesBetweenStops",
     .answers = {Refuses},
     .gaps = {{95, 1300}},
     .stops = {90, 1390, 1410, 1430},
     .told = 1431},
    {.name = "TwoMinutesWhileTheScannerBeginsAnotherScan",
     .gaps = {{50, 1300}},
     .states = {{60, StateSave}, {80, StateReady}, {90, StateInit}, {100, StateRecord}},
     .stops = {}},
};
INSTANTIATE_TEST_SUITE_P(ALostLinkCostsTheCountNothing, AutomaticStopOrder, testing::ValuesIn(LinkLosses), OrderName);

// Mend 3: only the scanner's own refusals count towards the three, and after them the operator is asked to stop the
// scan. A stop that does not reach it, or meets its web API away, is sent again for as long as the scan records. A
// press that took ends the stops, and a stop on a path that the scanner does not have goes again on the other.
const Order StopsThatDidNotReachTheScanner[] = {
    {.name = "UnavailableForSixSecondsAsTheCountEnds",
     .answers = {Unavailable, Unavailable, Takes},
     .stops = {90, 110, 150}},
    {.name = "UnavailableWhileTheScanRecords", .answers = {Unavailable}, .stops = ResentWhileRecording(90)},
    {.name = "LostThreeTimesThenTaken", .answers = {IsLost, IsLost, IsLost, Takes}, .stops = {90, 110, 150, 230}},
    {.name = "TimedOutThenRefusedThreeTimes",
     .answers = {TimesOut, Refuses},
     .stops = {90, 110, 130, 150},
     .told = 151},
    {.name = "UnavailableBetweenRefusals",
     .answers = {Refuses, Unavailable, Refuses, Unavailable, Refuses},
     .stops = {90, 110, 130, 150, 170},
     .told = 171},
    {.name = "BadRequestsCountAsRefusals", .answers = {BadRequest}, .stops = {90, 110, 130}, .told = 131},
    {.name = "APressTakesInTheResendWindow", .answers = {Refuses, TakesSlowly}, .press = 100, .stops = {90, 100}},
    {.name = "APressTakesInTheWaitAfterALoss", .answers = {Unavailable, TakesSlowly}, .press = 100, .stops = {90, 100}},
    {.name = "NotFoundOnTheOlderPath", .isKnownAsOlder = true, .stops = {90}},
};
INSTANTIATE_TEST_SUITE_P(AStopIsSentForAsLongAsTheScanRecords, AutomaticStopOrder,
                         testing::ValuesIn(StopsThatDidNotReachTheScanner), OrderName);

// Whatever order the battery, the disk, the link and the replies come in.
const Order OtherOrders[] = {
    {.name = "TheBatteryAlone", .stops = {90}},
    {.name = "TheBatteryAloneRefused", .answers = {Refuses}, .stops = {90, 110, 130}, .told = 131},
    {.name = "AwayBothAtOnceRefused",
     .diskDrop = 0,
     .answers = {Refuses},
     .away = true,
     .stops = {90, 110, 130},
     .told = 131},
    {.name = "TheScannerSavesByItself", .states = {{50, StateSave}}, .stops = {}},
    {.name = "TheScannerSavesAndRecordsAgain",
     .states = {{50, StateSave}, {70, StateReady}, {75, StateInit}, {80, StateRecord}},
     .stops = {}},
    {.name = "TheScannerSavesByItselfAway", .states = {{50, StateSave}}, .away = true, .stops = {}},
    {.name = "PressedDuringTheCount", .press = 50, .stops = {50}},
    {.name = "PressedJustAfterARefusal", .answers = {Refuses}, .press = 95, .stops = {90, 95, 115, 135}, .told = 136},
    {.name = "PressedAfterThreeRefusals",
     .answers = {Refuses},
     .press = 200,
     .stops = {90, 110, 130, 200},
     .told = 131},
    {.name = "TheDiskDropsInAGap", .diskDrop = 30, .gaps = {{20, 50}}, .stops = {90}},
    {.name = "TheDiskDropsInAGapRefused",
     .diskDrop = 30,
     .answers = {Refuses},
     .gaps = {{20, 50}},
     .stops = {90, 110, 130},
     .told = 131},
    {.name = "LostThenAGapOverTheDisksEnd",
     .diskDrop = 30,
     .answers = {IsLost, IsLost, Takes},
     .gaps = {{95, 130}},
     .stops = {90, 130, 170}},
    {.name = "TheBatteryDropsAgain", .charges = {{40, 6}, {50, 5}}, .stops = {90}},
    {.name = "TheBatteryDropsAgainRefused",
     .charges = {{40, 6}, {50, 5}},
     .answers = {Refuses},
     .stops = {90, 110, 130},
     .told = 131},
    {.name = "TheBatteryRecovers", .charges = {{40, 50}}, .stops = {90}},
    {.name = "TheDiskDropsWhileSaving", .diskDrop = 95, .stops = {90}},
    {.name = "TheDiskDropsBetweenRefusals",
     .diskDrop = 100,
     .answers = {Refuses},
     .stops = {90, 110, 130},
     .told = 131},
    {.name = "TheDiskDropsAfterThreeRefusals",
     .diskDrop = 140,
     .answers = {Refuses},
     .stops = {90, 110, 130, 230, 250, 270},
     .told = 131},
};
INSTANTIATE_TEST_SUITE_P(InEveryOrder, AutomaticStopOrder, testing::ValuesIn(OtherOrders), OrderName);

} // namespace
} // namespace Quorvel
