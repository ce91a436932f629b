/*
 * Follows a scan from the record button to the command that the scanner receives, and the resuming
 * of an earlier project. The button opens a name dialog; a confirmed name is checked against the
 * scanner's project list, a placement reminder follows, and only its yes sends the start. Tests
 * answer the list and record requests by hand, so a request stays pending until they reply to it
 * or let it time out. The API version in Settings picks the path and method of start and stop.
 */
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "tests/support/ScanApp.h"

namespace Quorvel {
namespace {

using namespace Testing;
using enum Types::StateRecordType;
using testing::ElementsAre;

constexpr auto List = "/project/get_list";

// The elements go in as raw JSON joined by commas, which lets a test add broken ones; an empty
// text gives an empty list.
QByteArray ListReply(const QByteArray& elements) {
    return R"({"code":0,"msg":"","data":[)" + elements + "]}";
}

// The name is inserted without escaping, so it must not hold quotes or backslashes.
QByteArray Project(const QByteArray& name, int created) {
    return R"({"project_size":1,"project_name":")" + name + R"(","create_time":)" + QByteArray::number(created) + '}';
}

struct ScanCommandsTest : ScanTest {
    UI::ProjectPreWorkDialog& preWork = *panel.projectPreWorkDialog;
    UI::ConfirmationDialog& placement = *panel.RemindPlacementDialog;

    // Reuses a dialog that is already open, so a second call confirms again with whatever else was
    // chosen in it. SetText also gets past the filter that edit applies, so unfit names reach the
    // check.
    void Confirm(const QString& name) {
        if (!preWork.IsOn())
            app.scan.btnRecord.tap();
        preWork.InputField.SetText(name);
        preWork.BtnYes.tap();
    }

    // Needs a scanner that is ready. The empty list means no duplicate, and the start request is
    // left unanswered for the caller.
    void StartScan(const QString& name) {
        Confirm(name);
        Http().Reply(List, ListReply(""));
        placement.BtnYes.tap();
    }

    // At least one record request must have been sent before, since back needs a list that is not
    // empty.
    Engine::HttpRequest LastCommand() const { return Http().Requests("/record/").back(); }
};

TEST_F(ScanCommandsTest, TheRecordButtonRefusesWhatTheScannerCannotDo) {
    // The limits are 5 percent and 5 GiB, both still allowed, as one step below each shows. A
    // battery of 0 means unknown and does not block. In the error and busy states the message is
    // about the state.
    const struct {
        Types::StateRecordType state;
        int battery;
        std::uint64_t free;
        const char* refusal;
    } rows[] = {
        {StateReady, 4, GiB, "剩余电量不足"},
        {StateReady, 5, 5 * GiB - 1, "剩余空间不足"},
        {StateReady, 5, 5 * GiB, ""},
        {StateReady, 0, 5 * GiB, ""},
        {StateError, 50, GiB, "RecordStateError"},
        {StateSave, 50, 9 * GiB, "RecordStateUnknow"},
        {StateSelfCheck, 50, 9 * GiB, "RecordStateUnknow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        status.battery.batteryData.availPercent = row.battery;
        SetFreeDisk(row.free);
        GoThrough(row.state);
        app.scan.btnRecord.tap();
        EXPECT_EQ(TakeToast(), LocaleManager::tr(row.refusal));
        EXPECT_EQ(preWork.IsOn(), *row.refusal == '\0');
        preWork.TurnOff();
    }
}

TEST_F(ScanCommandsTest, TheCallsFollowTheApiVersion) {
    StartScan("大厅 1");
    EXPECT_EQ(LastCommand().method + ' ' + LastCommand().url, "POST " + Settings::apiServerUrl() + "/record/start");
    EXPECT_EQ(LastCommand().body,
              R"({"project_name":"大厅 1","scan_resumer":{"enable":false,"based_project_name":""}})");
    EXPECT_FALSE(preWork.IsOn() || placement.IsOn());
    GoThrough(StateInit);
    // The same button stops as soon as the scanner initialises, not just once it records.
    app.scan.btnRecord.tap();
    EXPECT_EQ(LastCommand().method + ' ' + LastCommand().url, "POST " + Settings::apiServerUrl() + "/record/stop");

    // Version 2.2 has its own paths and sends the name in the query of a GET, where the default
    // used a POST with a JSON body.
    Settings::apiVersion = Common::Version{2, 2};
    GoThrough(StateRecord);
    app.scan.btnRecord.tap();
    EXPECT_EQ(LastCommand().method + ' ' + LastCommand().url,
              "GET " + Settings::apiServerUrl() + "/record/request_stop");
    GoThrough(StateReady);
    StartScan("大厅 1");
    EXPECT_EQ(LastCommand().method, "GET");
    // The name is percent-encoded as UTF-8, with %20 for its space, and utc_time has to be a
    // number from 0 to 59.
    EXPECT_THAT(LastCommand().url.toStdString(),
                testing::ContainsRegex("/record/request_start\\?project_name=%E5%A4%A7%E5%8E%85%201"
                                       "&app_version=[^&]*&user_id=unknown&utc_time=[1-5]?[0-9]$"));
}

TEST_F(ScanCommandsTest, AStopThatItsPathDidNotFindGoesOnceMoreOnTheOtherApisPath) {
    // 404 and 405 say that the path or method is unknown, so the other API's call is worth a try.
    // 400 and 502 come from a path that may well exist and must not lead to a second stop.
    const struct {
        Common::Version known;
        int status;
        const char* then; ///< The second stop's call, if there is one.
    } rows[] = {
        {{2, 2}, 404, "POST /record/stop"},
        {{2, 2}, 405, "POST /record/stop"},
        {{2, 3}, 404, "GET /record/request_stop"},
        {{2, 3}, 400, nullptr},
        {{2, 3}, 502, nullptr},
    };
    GoThrough(StateRecord);
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        Settings::apiVersion = row.known;
        app.scan.btnRecord.tap();
        // Keeps the last two parts of the address, such as record/request_stop, so that the reply
        // fits whichever path this version used first.
        const QString first = LastCommand().url.section('/', -2);
        Http().Reply(first, R"({"detail":"No"})", row.status);
        Frames();
        const std::size_t calls = Http().Requests("/record/").size();
        if (row.then) {
            const QStringList then = QString(row.then).split(' ');
            EXPECT_EQ(LastCommand().method + ' ' + LastCommand().url,
                      then[0] + ' ' + Settings::apiServerUrl() + then[1]);
            // The second path fails as well, which must not send the call back to the first one in
            // an endless exchange.
            Http().Reply(then[1], R"({"detail":"Not Found"})", 404);
        }
        Frames(60);
        EXPECT_EQ(Http().Requests("/record/").size(), calls) << "once, and no more";
    }
}

TEST_F(ScanCommandsTest, TheOperatorIsToldWhyAStartFailed) {
    const QString unanswered = Settings::apiServerUrl() + "/record/start Execution Failed！";
    // A refusal shows the scanner's own code and message, except -3, which has a text of its own
    // for a name in use. A reply without a code is treated like no reply at all.
    const std::pair<QByteArray, QString> rows[] = {{Accepted, ""},
                                                   {R"({"code":-3})", "失败，该名称已被使用"},
                                                   {Refused, "Failed, code=7, msg=busy"},
                                                   {R"({"msg":"no code"})", unanswered}};
    for (const auto& [reply, message] : rows) {
        StartScan("a");
        Http().Reply("/record/start", reply);
        EXPECT_EQ(TakeToast(), message);
    }
    StartScan("a");
    // Nothing answers this start, and after 201 passes it ends with the same message as an
    // unusable reply.
    Passes(201);
    EXPECT_EQ(TakeToast(), unanswered);
}

TEST_F(ScanCommandsTest, ANameIsFilteredAsItIsTypedAndCheckedAsAWhole) {
    app.scan.btnRecord.tap();
    EXPECT_TRUE(QDateTime::fromString(preWork.InputField.Text(), "yyyy-MM-dd_HH-mm-ss").isValid());
    preWork.BtnDelete.tap();
    // Typed text loses the characters that are not allowed: here the space, the slash, the line
    // break and the &.
    preWork.InputField.edit("é 楼/2\n_a.b-&");
    EXPECT_EQ(preWork.InputField.Text(), "é楼2_a.b-");

    // Dots and spaces at the ends are trimmed in the field, while other faults stay for the
    // operator to see. Even a name trimmed to a good one is not sent on until it is confirmed
    // again, so no list is requested.
    for (const auto& [name, corrected] :
         {std::pair{"abc.", "abc"}, {" .abc", "abc"}, {"...", ""}, {"", ""}, {"abc\n", "abc\n"}, {"a/b", "a/b"}}) {
        Confirm(name);
        EXPECT_EQ(preWork.InputField.Text(), corrected);
    }
    EXPECT_TRUE(Http().Requests(List).empty());
}

TEST_F(ScanCommandsTest, OnlyANameThatTheScannerListsIsADuplicate) {
    // Names are compared with case, and elements without a usable name are skipped without ending
    // the search. When the list itself cannot be read, the scan goes ahead.
    const std::pair<QByteArray, bool> rows[] = {
        {ListReply(R"({"project_name":"x"},{"project_name":"Hall"},5)"), true},
        {ListReply(R"({"project_name":"hall"})"), false},
        {ListReply(R"({"project_name":[]},{"project_name":"Hall"})"), true},
        {R"({"code":0,"data":"Hall"})", false},
        {Refused, false},
        {"<html>", false},
    };
    for (const auto& [reply, isDuplicate] : rows) {
        SCOPED_TRACE(reply.toStdString());
        Confirm("Hall");
        Http().Reply(List, reply);
        EXPECT_EQ(TakeToast(), isDuplicate ? "存在同名项目" : "");
        EXPECT_EQ(preWork.IsOn(), isDuplicate);
        EXPECT_EQ(placement.IsOn(), !isDuplicate);
        // After a duplicate the name dialog is still open, and the next Confirm carries on in it.
        placement.BtnNo.tap();
    }
    Confirm("Hall");
    Http().Fail(List);
    EXPECT_TRUE(placement.IsOn());
}

TEST_F(ScanCommandsTest, ACheckEndsWithItsDialogOrWithTheNextConfirmation) {
    Confirm("cancelled");
    preWork.BtnNo.tap();
    EXPECT_FALSE(Http().IsPending(List));

    Confirm("first");
    // This one confirms again while the check for "first" still waits. A single list reply is
    // enough, so the older check must have been dropped.
    StartScan("second");
    EXPECT_THAT(LastCommand().body, HasText("second"));
    EXPECT_FALSE(Http().IsPending(List));
}

TEST_F(ScanCommandsTest, ALostLinkKeepsTheNameAndLeavesNothingWaiting) {
    Confirm("Hall");
    PassesWithoutStatus();
    EXPECT_EQ(TakeToast(), "设备断连，请连接设备");
    // The dialog stayed open with its name, but without a link a new confirmation must not leave a
    // check running.
    preWork.BtnYes.tap();
    EXPECT_EQ(TakeToast(), "设备断连，请连接设备");
    EXPECT_FALSE(preWork.checking.IsVisible() || Http().IsPending(List));

    Passes();
    // No retyping here: the name from before the loss is confirmed as it stands.
    preWork.BtnYes.tap();
    Http().Reply(List, ListReply(""));
    ASSERT_TRUE(placement.IsOn());
    PassesWithoutStatus();
    EXPECT_FALSE(placement.IsOn() || preWork.IsOn());
}

TEST_F(ScanCommandsTest, ThePlainNameDialogSendsItsNameAsJson) {
    // These patterns let a double quote through, so the body can show that it is escaped. This
    // dialog goes straight to the placement reminder, without a list check.
    panel.commands.OnNameDialogProcess(".", ".+");
    panel.projectNameDialog->InputField.edit(R"(a"b)");
    panel.projectNameDialog->BtnYes.tap();
    placement.BtnYes.tap();
    EXPECT_EQ(LastCommand().body, R"({"project_name":"a\"b"})");
}

struct ScanResumeTest : ScanCommandsTest {
    UI::ProjSelectPanel& picker = *preWork.panel_projSelect;
    UI::ScanResumerDialog& outcome = *panel.scanResumerDialog;
    Engine::ImageWidget& icon = panel.resumeStatus.image_ScanResumerStaus;

    UI::ProjSelectItem& Row(int index) { return picker.container.AcquireCell<UI::ProjSelectItem>(index); }

    // A row holds the name and, below it, a date; only the first line is compared.
    QStringList Names() {
        QStringList names;
        for (int i = 0; i < picker.container.Count(); ++i)
            names << Row(i).text_projName.Text().section('\n', 0, 0);
        return names;
    }

    // Turning the panel off first makes this a new opening with its own request, even if the panel
    // was already on.
    void OpenPicker(const QByteArray& reply) {
        picker.TurnOff();
        picker.OpenPanel();
        Http().Reply(List, reply);
    }

    // Gives each code a pass of its own, because the outcome depends on the code that came before.
    void Report(std::initializer_list<int> codes) {
        for (const int code : codes) {
            status.mapping.mappingData.resumerStatusCode = code;
            Passes();
        }
    }
};

TEST_F(ScanResumeTest, ResumingIsOfferedOnlyWhereItIsEnabled) {
    // Resuming has to be enabled and the device must not be a Q730; the third row shows that the
    // second condition overrules the first.
    for (const auto& [enabled, isQ730] : {std::pair{true, false}, {false, false}, {true, true}}) {
        WorkingProjectMonitor::SetScanResumeEnable(enabled);
        Settings::IsQ730 = isQ730;
        app.scan.btnRecord.tap();
        EXPECT_EQ(preWork.part_continueScan.IsVisible(), enabled && !isQ730);
        preWork.BtnNo.tap();
    }
}

TEST_F(ScanResumeTest, AResumedScanNeedsABaseProjectAndTheNextScanForgetsIt) {
    app.scan.btnRecord.tap();
    preWork.tgl_continueScan.tap();
    OpenPicker(ListReply(Project("Base", 2) + ',' + Project("Other", 1)));
    auto &base = Row(0), &other = Row(1);
    base.tgl.tap();
    // Choosing the other project releases the first, and a second tap releases that one as well.
    // With resuming on and no base chosen, the scan cannot be confirmed.
    other.tgl.tap();
    EXPECT_FALSE(base.tgl.IsOn());
    other.tgl.tap();
    picker.btnYes.tap();
    EXPECT_FALSE(preWork.BtnYes.IsInteractable());

    OpenPicker(ListReply(Project("Base", 2)));
    Row(0).tgl.tap();
    picker.btnYes.tap();
    StartScan("Annex");
    EXPECT_THAT(LastCommand().body, HasText(R"({"enable":true,"based_project_name":"Base"})"));
    EXPECT_EQ(WorkingProjectMonitor::CurScanResumerBasedProjectName(), "Base");

    // This start goes through a newly opened dialog, so the base chosen for the previous scan must
    // not carry over.
    StartScan("Fresh");
    EXPECT_THAT(LastCommand().body, HasText(R"({"enable":false,"based_project_name":""})"));
    EXPECT_EQ(WorkingProjectMonitor::CurScanResumerBasedProjectName(), "");
}

TEST_F(ScanResumeTest, ThePickerSortsByAgeAndShowsWhatItCanRead) {
    // The list opens with the newest first: 300, 200, 100. The button on show is the one for the
    // order not in use.
    OpenPicker(ListReply(Project("a", 100) + ',' + Project("<color=red>c", 300) + ',' + Project("b", 200)));
    EXPECT_THAT(Names(), ElementsAre("<color=red>c", "b", "a"));
    EXPECT_FALSE(picker.btnDesc.IsVisible());
    picker.btnAsc.tap();
    EXPECT_THAT(Names(), ElementsAre("a", "b", "<color=red>c"));
    EXPECT_TRUE(picker.btnDesc.IsVisible() && !picker.btnAsc.IsVisible());
    picker.btnDesc.tap();
    EXPECT_THAT(Names(), ElementsAre("<color=red>c", "b", "a"));
    EXPECT_TRUE(picker.btnAsc.IsVisible() && !picker.btnDesc.IsVisible());

    // A project with a negative time is dropped, and of two with the same name one row remains.
    // The largest 64-bit time is held at the end of the year 9999.
    OpenPicker(ListReply(Project("a", 3) + ',' + Project("negative", -1) + ',' + Project("b", 1)));
    EXPECT_THAT(Names(), ElementsAre("a", "b"));
    OpenPicker(ListReply(Project("a", 3) + ',' + Project("a", 2)));
    EXPECT_THAT(Names(), ElementsAre("a"));
    OpenPicker(ListReply(R"({"project_name":"late","project_size":0,"create_time":18446744073709551615})"));
    EXPECT_THAT(Row(0).text_projName.Text(), HasText("late\n9999-12"));

    // A failed refresh also clears the rows left from the opening before.
    OpenPicker(Refused);
    EXPECT_EQ(TakeToast(), "刷新失败");
    EXPECT_FALSE(picker.loading.IsVisible() || picker.btnAsc.IsVisible() || picker.container.Count() > 0);
}

TEST_F(ScanResumeTest, ThePickerDropsTheReplyToAnEarlierOpening) {
    picker.OpenPanel();
    // Two requests are now waiting, and this reply goes to the older one, whose opening is over;
    // the next reply belongs to the current one.
    OpenPicker(ListReply(Project("stale", 1)));
    Http().Reply(List, ListReply(Project("fresh", 1)));
    EXPECT_THAT(Names(), ElementsAre("fresh"));
}

TEST_F(ScanResumeTest, SuccessShowsForAMomentAndOnlyAfterRegistering) {
    GoThrough(StateRecord);
    EXPECT_FALSE(icon.IsVisible());
    // Reported without the codes before it, success shows the icon but does not announce an
    // outcome.
    Report({4});
    EXPECT_TRUE(icon.IsVisible());
    EXPECT_FALSE(outcome.IsOn());

    Report({2, 3, 4});
    // The message is still up after 24 more passes and closes by itself one pass later, so it
    // offers no yes button.
    Passes(24);
    EXPECT_TRUE(outcome.IsOn() && !outcome.BtnYes.IsVisible());
    Passes();
    EXPECT_FALSE(outcome.IsOn());

    app.localeManager.SetNominalLocale("French");
    Passes();
    EXPECT_EQ(panel.resumeStatus.text_ScaneResumerStatus.Text(), "Reprise : " + LocaleManager::tr("配准成功"));
    // An unknown code makes the icon transparent instead of leaving the last outcome standing.
    Report({9});
    EXPECT_EQ(icon.Opacity(), 0);
}

TEST_F(ScanResumeTest, AFailureAsksWhetherToStop) {
    GoThrough(StateRecord);
    Report({3, 5});
    // Declining closes the question and lets the recording go on, so no stop may be sent.
    outcome.BtnNo.tap();
    EXPECT_FALSE(outcome.IsOn() || Http().IsPending("/record/stop"));

    // Going back to 2 first makes the 5 a new failure, and so the question comes up again.
    Report({2, 5});
    outcome.BtnYes.tap();
    EXPECT_TRUE(Http().IsPending("/record/stop"));
    GoThrough(StateSave);
    EXPECT_FALSE(outcome.IsOn() || icon.IsVisible());
}

} // namespace
} // namespace Quorvel
