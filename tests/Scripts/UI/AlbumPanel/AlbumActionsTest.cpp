/*
 * Plays a user's actions in the album against a data folder on disk and a scanner whose HTTP
 * replies the test gives by hand. A test lists projects, marks rows, taps a button, answers the
 * dialog that opens and then replies to the call. It then checks the messages shown, the calls
 * sent and the files left. Copies of projects lie in LocalProject, which a failed or refused
 * action must leave as it was.
 */
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "engine/core/Files.h"
#include "tests/support/AlbumApp.h"
#include "tests/support/Clouds.h"
#include "tests/support/StatusBuilder.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace Quorvel::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::StatusBuilder;
using Types::StateRecordType;

const QByteArray Done = R"({"code":0,"msg":"","data":null})";
// A code other than 0 is the scanner's refusal, and its "no" is quoted in the messages expected
// below.
const QByteArray Refusal = R"({"code":4,"msg":"no","data":null})";

struct AlbumActionsTest : testing::Test, Testing::AlbumApp {
    // The application starts before a test's body runs, so a test that needs files in place at the
    // start cannot use this fixture.
    AlbumActionsTest() { Start(); }

    // The buttons act on marked rows, so the project has to be in the list in view.
    void Act(Engine::ButtonWidget& button, const QString& name) const {
        Mark(name);
        button.tap();
    }

    void AnswerName(const QString& name) const {
        rename.SetInputText(name);
        rename.BtnYes.tap();
    }

    /// Every file and folder below `folder` of the data folder.
    QStringList Tree(const QString& folder = ".") const {
        const QDir root(DataPath(folder));
        QStringList paths;
        // Hidden entries are included so that leftovers with a leading dot show up. Links are
        // listed but not followed, so the files behind a link do not appear under it.
        for (QDirIterator entry(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             entry.hasNext();)
            paths += root.relativeFilePath(entry.next());
        paths.sort();
        return paths;
    }

    // Compares with the translation, so the tests do not depend on the language in use.
    static bool Says(const Engine::TextWidget& text, const QString& key) {
        return text.Text() == LocaleManager::tr(key);
    }

    AlbumPanel& panel = Panel();
    Screens::Album& album = app.album;
    // Initialised from album, which must stay declared above it.
    ProjectNameDialog& rename = *album.renameDialog;
    ProgressDialog& progress = *app.dialogs.progress;
    Engine::TextWidget& toast = app.dialogs.toast->TextMessage;
    Engine::TextWidget& toast2 = app.dialogs.toast2->TextMessage;
};

TEST_F(AlbumActionsTest, ButtonsFollowTheMarksOfRowsInViewOrNot) {
    const auto enabled = [this] {
        return std::vector{panel.BtnDownload.IsInteractable(), panel.BtnReplay.IsInteractable(),
                           panel.BtnRename.IsInteractable(), panel.BtnDelete.IsInteractable()};
    };
    ListOnDevice({"a", "b"});
    Mark("a");
    EXPECT_THAT(enabled(), testing::Each(true));
    // Download, replay and rename need exactly one marked project, while delete takes several.
    Mark("b");
    EXPECT_THAT(enabled(), ElementsAre(false, false, false, true));
    // Called directly because the button is disabled with two marks. The handler must refuse by
    // itself, and the marks are gone afterwards, so even delete is disabled.
    panel.OnBtnRenameClicked();
    EXPECT_FALSE(rename.IsOn());
    EXPECT_THAT(enabled(), testing::Each(false));
}

TEST_F(AlbumActionsTest, NothingMeetsAProjectThatTheScannerIsStillWorkingOn) {
    ListOnDevice({"a"});
    const auto tries = [this] {
        std::vector<bool> refused;
        for (Engine::ButtonWidget* button :
             {&panel.BtnDownload, &panel.BtnReplay, &panel.BtnDelete, &album.btnFormat}) {
            // Clears the last message, or a button that says nothing would seem to have refused.
            toast.SetText({});
            panel.list.ToggleAllAlbumCells(false);
            Mark("a");
            button->tap();
            // Deleting asks first, so its outcome shows after Yes.
            if (button == &panel.BtnDelete)
                album.deleteDialog->BtnYes.tap();
            refused.push_back(Says(toast, "作业中，禁止此操作"));
        }
        return refused;
    };
    // The phone holds no copy, so a replay downloads first.
    for (const auto state : {StateRecordType::StateInit, StateRecordType::StateRecord, StateRecordType::StateSave,
                             StateRecordType::StateForceSave}) {
        SetStatus(StatusBuilder().State(state).Info());
        EXPECT_THAT(tries(), testing::Each(true)) << static_cast<int>(state);
    }
    // A refusal must come before anything is opened or sent, not after.
    EXPECT_FALSE(progress.IsOn() || album.formatDialog->IsOn());
    EXPECT_THAT(Http().Requests("Preview.pcd"), IsEmpty());
    EXPECT_THAT(Http().Requests("delete"), IsEmpty());

    SetStatus(StatusBuilder().State(StateRecordType::StateReady).Info());
    EXPECT_THAT(tries(), testing::Each(false));
    EXPECT_TRUE(album.formatDialog->IsOn());
    // One request from the download and one from the replay, whose project has no copy on the
    // phone yet.
    EXPECT_EQ(Http().Requests("Preview.pcd").size(), 2U);
    EXPECT_EQ(Http().Requests("delete").size(), 1U);
}

TEST_F(AlbumActionsTest, AFailedDownloadLeavesThePhoneAsItWas) {
    WriteData("LocalProject/kept/Preview.pcd", "earlier");
    ListOnDevice({"kept", "new"});
    // None of these is a point cloud: a refusal, a success without data, an empty body, a web page
    // and, for the empty optional, a lost connection. Each is tried over an existing copy and for
    // a project without one.
    const std::optional<QByteArray> replies[] = {Refusal, Done, "", "<html>Sign in</html>", std::nullopt};
    for (const QString& name : Listed()) {
        for (const auto& reply : replies) {
            Act(panel.BtnDownload, name);
            if (album.replaceDialog->IsOn())
                album.replaceDialog->BtnYes.tap();
            reply ? Http().Reply("Preview.pcd", *reply) : Http().Fail("Preview.pcd");
            EXPECT_TRUE(Says(progress.TextProgress, "下载失败") && progress.BtnExit.IsInteractable());
            // Neither a folder for "new" nor a partly written file may remain, and the earlier
            // copy keeps its bytes.
            EXPECT_THAT(Tree("LocalProject"), ElementsAre("kept", "kept/Preview.pcd"));
            EXPECT_EQ(Engine::ReadFile(DataPath("LocalProject/kept/Preview.pcd")), "earlier");
        }
    }
    Act(panel.BtnReplay, "new");
    // A replay without a copy downloads first, so a failed download must not open the replay
    // window.
    Http().Fail("Preview.pcd");
    EXPECT_TRUE(Says(progress.TextProgress, "下载失败"));
    EXPECT_FALSE(app.windows.replay.IsOn());
}

TEST_F(AlbumActionsTest, APhoneCopyIsOfTheProjectThatItCameFromAlone) {
    // The bytes of a valid file of five points, since a reply that is no cloud would fail the
    // download.
    const QByteArray cloud = *Engine::ReadFile(Testing::WritePcd(DataPath("cloud.pcd"), Testing::NumberedPoints(5)));
    const QString copy = DataPath("LocalProject/site/Preview.pcd");
    const auto download = [&](const QByteArray& reply) {
        Act(panel.BtnDownload, "site");
        Http().Reply("Preview.pcd", reply);
        EXPECT_TRUE(Says(progress.TextProgress, "下载完成"));
    };
    ListOnDevice({"site"});
    // The row's picture is answered before the download, which then keeps it beside the cloud.
    Row(0);
    Http().Reply("Preview.jpg", Testing::PreviewJpeg(Qt::red));
    download(cloud);
    EXPECT_TRUE(QFile::exists(DataPath("LocalProject/site/Preview.jpg")));
    // The same project again replaces its copy without a question. The added text makes the second
    // file differ from the first, so later checks can tell which one is there.
    download(cloud + "again");
    EXPECT_FALSE(album.replaceDialog->IsOn());
    Act(panel.BtnReplay, "site");
    // The copy is known to be of this project, so the replay opens from it without a request.
    EXPECT_TRUE(app.windows.replay.IsOn() && !Http().IsPending("Preview.pcd"));
    app.windows.replay.TurnOff();

    // After a format, a new project of that name.
    ListOnDevice({"other", "site"});
    Http().Reply("Preview.jpg", Testing::PreviewJpeg(Qt::blue));
    for (Engine::ButtonWidget* button : {&panel.BtnDownload, &panel.BtnReplay}) {
        Act(*button, "site");
        EXPECT_TRUE(album.replaceDialog->IsOn());
        album.replaceDialog->BtnNo.tap();
    }
    // Still the two downloads from before: No sends nothing, whether the question came from
    // download or replay.
    EXPECT_THAT(Http().Requests("Preview.pcd"), testing::SizeIs(2));
    EXPECT_EQ(Engine::ReadFile(copy), cloud + "again");

    // Yes downloads the new project over the old copy and goes straight on to the replay.
    Act(panel.BtnReplay, "site");
    album.replaceDialog->BtnYes.tap();
    Http().Reply("Preview.pcd", cloud);
    EXPECT_TRUE(app.windows.replay.IsOn() && !progress.IsOn());
    EXPECT_EQ(Engine::ReadFile(copy), cloud);
    // Its picture is of the project that the copy now holds, and the phone's list asks the scanner for none.
    EXPECT_FALSE(QFile::exists(DataPath("LocalProject/site/Preview.jpg")));
    panel.SetStorageType("Local");
    EXPECT_EQ(Row(0).RawImagePreview.Sprite(), "image");
    EXPECT_FALSE(Http().IsPending("Preview.jpg"));
}

TEST_F(AlbumActionsTest, ACopyThatDoesNotSayWhereItCameFromIsAskedAbout) {
    // Written straight to disk, so nothing beside the cloud tells which project it came from. The
    // panel must ask before replacing it even though the names match.
    WriteData("LocalProject/site/Preview.pcd", "earlier");
    ListOnDevice({"site"});
    Act(panel.BtnDownload, "site");
    EXPECT_TRUE(album.replaceDialog->IsOn());
    EXPECT_THAT(album.replaceDialog->TextMessage.Text().toStdString(), testing::HasSubstr("site"));
    album.replaceDialog->BtnNo.tap();
    EXPECT_FALSE(Http().IsPending("Preview.pcd") || progress.IsOn());
}

TEST_F(AlbumActionsTest, AReplaySaysWhenTheFileHoldsFewerPointsThanItDeclares) {
    // Both files declare 5 points. With 5 in the file there is no message; with 4 the message
    // gives 4 and 5, and the replay opens all the same.
    for (const auto& [points, message] :
         {std::pair{5, QString()},
          {4, Engine::Format(LocaleManager::tr("此点云不完整：文件只有 {0} 个点，应有 {1} 个"), 4, 5)}}) {
        QDir().mkpath(DataPath("LocalProject/a"));
        Testing::WritePcd(DataPath("LocalProject/a/Preview.pcd"), Testing::NumberedPoints(points),
                          "POINTS 5\n" + Testing::PcdHeader);
        toast.SetText({});
        panel.SetStorageType("Local");
        Act(panel.BtnReplay, "a");
        EXPECT_TRUE(app.windows.replay.IsOn());
        EXPECT_EQ(toast.Text(), message);
        app.windows.replay.TurnOff();
    }
}

TEST_F(AlbumActionsTest, ANameThatIsNoPlainPathComponentNeverTouchesThePhone) {
    // A real file where "../outside" would lead from LocalProject, so a name used as a path would
    // find something to replay or overwrite.
    WriteData("outside/Preview.pcd", Testing::PcdHeader);
    WriteData("outside/Preview.jpg", "short");
    // The last name has a slash and characters with a meaning in a query. Encoded it is
    // a%26b%3Dc%2F%2B%2541; sent as it stands, the & would end the value and %41 would be read as
    // A.
    const QStringList names{"../outside", "..", ".", "", DataPath("outside"), "a&b=c/+%41"};
    ListOnDevice(names);
    Settings::apiVersion = Common::Version{1};
    // Taken after listing, so that the comparison at the end covers just the actions in the loop.
    const QStringList before = Tree();

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString encoded = QUrl::toPercentEncoding(name);
        // The download fails on the phone's side: the last check finds no request for a cloud.
        Act(panel.BtnDownload, name);
        EXPECT_TRUE(Says(progress.TextProgress, "下载失败"));
        Http().Reply("download_preview_image?project_name=" + encoded, Testing::PreviewJpeg(Qt::red));
        Act(panel.BtnReplay, name);
        EXPECT_FALSE(app.windows.replay.IsOn());

        // Renaming and deleting on the scanner still work for such names, as they are sent encoded
        // and not used as a path on the phone.
        Act(panel.BtnRename, name);
        AnswerName("plain name");
        Http().Reply("/project/rename?old_name=" + encoded + "&new_name=plain%20name", Done);
        // The list comes back unchanged, so the next name is still there to be marked.
        Http().Reply("get_list", Testing::ProjectListReply(names));
        Act(panel.BtnDelete, name);
        album.deleteDialog->BtnYes.tap();
        Http().Reply("/project/delete?project_name=" + encoded, Done);
        Http().Reply("get_list", Testing::ProjectListReply(names));
    }
    EXPECT_EQ(Tree(), before);
    EXPECT_THAT(Http().Requests("preview_cloud"), IsEmpty());
}

TEST_F(AlbumActionsTest, RenameKeepsAskingUntilTheNameIsGoodAndFree) {
    WriteData("LocalProject/a/Preview.pcd", "a");
    // An empty folder is enough to make a name taken.
    QDir().mkpath(DataPath("LocalProject/taken"));
    panel.SetStorageType("Local");
    Act(panel.BtnRename, "a");
    // Typing drops the / and the * at once but leaves the |, which is refused on Yes.
    rename.InputField.edit("a/|*楼");
    EXPECT_EQ(rename.InputField.Text(), "a|楼");

    const QString tooLong(300, 'x');
    // What is typed, what the field then holds and the message. " .b. " is cut to "b" and the
    // dialog stays open without a message, so the user sees the changed name before confirming it.
    // The line break is refused, not cut off. 300 letters pass the check of characters but exceed
    // the 255 that common file systems allow, so the rename itself fails.
    const std::array<QString, 3> refused[] = {{" .b. ", "b", ""},
                                              {"b\n", "b\n", "名称只能包含英文字母、数字、汉字、空格和 _ - ."},
                                              {"b|c", "b|c", "名称只能包含英文字母、数字、汉字、空格和 _ - ."},
                                              {"taken", "taken", "失败，该名称已被使用"},
                                              {tooLong, tooLong, "重命名失败"}};
    for (const auto& [typed, left, message] : refused) {
        AnswerName(typed);
        EXPECT_TRUE(rename.IsOn() && Says(rename.TextMessage, message)) << typed.toStdString();
        EXPECT_EQ(rename.InputField.Text(), left);
    }
    // Chinese characters, a space and a dot inside the name are accepted, and the folder moves
    // with its contents.
    AnswerName("三楼 v1.2");
    EXPECT_FALSE(rename.IsOn());
    EXPECT_THAT(Tree("LocalProject"), ElementsAre("taken", "三楼 v1.2", "三楼 v1.2/Preview.pcd"));
}

TEST_F(AlbumActionsTest, ARenameOnTheScannerSparesOtherProjectsAndTheListInView) {
    ListOnDevice({"a", "b"});
    Act(panel.BtnRename, "a");
    // The name is in the scanner's list already, so it is refused without a call.
    AnswerName("b");
    EXPECT_TRUE(Says(rename.TextMessage, "失败，该名称已被使用"));
    EXPECT_THAT(Http().Requests("rename"), IsEmpty());

    AnswerName("c");
    // The user changes to the phone's list before the scanner answers. The late reply must neither
    // switch the view back nor read the scanner's list.
    album.tabLocal.tap();
    Http().Reply("rename", Done);
    EXPECT_EQ(Settings::storageType, Types::StorageType::Local);
    EXPECT_FALSE(Http().IsPending("get_list"));
}

TEST_F(AlbumActionsTest, ARenameOnTheScannerSaysWhatBecameOfItAndReadsTheListAgain) {
    // A reason that is blank, as in " ", gives the message without one. A lost reply and a web
    // page both leave it open whether the project was renamed, so the message must not call it a
    // failure.
    const std::pair<std::optional<QByteArray>, QString> outcomes[] = {
        {Done, {}},
        {Refusal, Engine::Format(LocaleManager::tr("扫描仪拒绝重命名：{0}"), "no")},
        {R"({"code":-5,"msg":" ","data":null})", LocaleManager::tr("扫描仪拒绝重命名此项目")},
        {std::nullopt, LocaleManager::tr("扫描仪没有回答，不知是否已重命名")},
        {"<html>busy</html>", LocaleManager::tr("扫描仪没有回答，不知是否已重命名")},
    };
    for (const auto& [reply, message] : outcomes) {
        SCOPED_TRACE(reply.value_or("lost").toStdString());
        ListOnDevice({"a"});
        toast.SetText({});
        Act(panel.BtnRename, "a");
        AnswerName("b");
        reply ? Http().Reply("rename", *reply) : Http().Fail("rename");
        EXPECT_EQ(toast.Text(), message);
        // The list is read again after every outcome, since after a lost reply only the scanner
        // knows the name.
        EXPECT_TRUE(Http().IsPending("get_list"));
        Http().Reply("get_list", Testing::ProjectListReply({"a"}));
    }
}

TEST_F(AlbumActionsTest, ADeleteActsOnTheProjectsItsQuestionNamedThoughTheListWasReadAgain) {
    ListOnDevice({"a", "b"});
    Mark("a");
    panel.BtnDelete.tap();
    // The list is read again while the question is open, yet Yes must still delete "a", the
    // project that the question was about, and nothing else.
    album.btnRefresh.tap();
    Http().Reply("get_list", Testing::ProjectListReply({"a", "b"}));
    album.deleteDialog->BtnYes.tap();
    EXPECT_EQ(Http().Requests("delete").size(), 1U);
    EXPECT_TRUE(Http().IsPending("delete?project_name=a"));
}

TEST_F(AlbumActionsTest, DeletingOnTheScannerRefillsOnceAndSparesTheLocalCopy) {
    WriteData("LocalProject/a/Preview.pcd", "cloud");
    // A picture kept for the scanner's project, apart from the phone's own copy in LocalProject.
    WriteData("DeviceProject/a/Preview.jpg", Testing::PreviewJpeg(Qt::red));
    ListOnDevice({"a", "b", "c"});
    for (const QString& name : Listed())
        Mark(name);
    panel.BtnDelete.tap();
    album.deleteDialog->BtnNo.tap();
    EXPECT_THAT(Http().Requests("delete"), IsEmpty());

    panel.BtnDelete.tap();
    album.deleteDialog->BtnYes.tap();
    // The replies come in another order than the list's. The list may be read again only when the
    // last of the three has come, whichever that is.
    Http().Reply("delete?project_name=c", Refusal);
    Http().Fail("delete?project_name=b");
    EXPECT_FALSE(Http().IsPending("get_list"));
    Http().Reply("delete?project_name=a", Done);
    // The first is from ListOnDevice and the second is the one refill for three deletions.
    EXPECT_EQ(Http().Requests("get_list").size(), 2U);
    // One refused and one unanswered project give a line each; the one that was deleted is not
    // mentioned.
    EXPECT_EQ(toast.Text(), Engine::Format(LocaleManager::tr("扫描仪拒绝删除 {0} 个项目：{1}"), 1, "no") + '\n' +
                                Engine::Format(LocaleManager::tr("扫描仪没有回答，不知 {0} 个项目是否已删除"), 1));
    // Deleting on the scanner keeps the phone's copy of "a" but removes the picture kept for the
    // scanner's list.
    EXPECT_THAT(Tree("LocalProject"), ElementsAre("a", "a/Preview.pcd"));
    EXPECT_FALSE(QFile::exists(DataPath("DeviceProject/a/Preview.jpg")));
}

TEST_F(AlbumActionsTest, ALocalProjectGoesWholeOrStaysWhole) {
    WriteData("LocalProject/a/inner/file", "a");
    WriteData("elsewhere/file", "linked");
    // The link leads out of LocalProject, so deleting it must remove the link and spare the file
    // behind it.
    QFile::link(DataPath("elsewhere"), DataPath("LocalProject/link"));
    panel.SetStorageType("Local");
    const auto deleteBoth = [this] {
        Mark("a");
        Mark("link");
        panel.OnBtnDeleteClicked();
    };

    // With a data folder that does not exist the deletion cannot be carried out. Both entries must
    // then still be there in full, with the inner file.
    const QString dataFolder = std::exchange(Settings::saveDirPath, DataPath("missing"));
    deleteBoth();
    EXPECT_TRUE(Says(toast, "删除失败！") && log.Count("Cannot delete") == 1);
    EXPECT_THAT(Tree("LocalProject"), ElementsAre("a", "a/inner", "a/inner/file", "link"));

    // The same two projects can be deleted once the folder is back, so the failed try left them
    // usable.
    Settings::saveDirPath = dataFolder;
    deleteBoth();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(Tree().filter("file"), ElementsAre("elsewhere/file"));
}

// Uses no fixture, because the files have to be there before Start().
TEST(AlbumStartTest, RemovesWhatAnUnfinishedDeletionLeftAside) {
    Testing::AlbumApp stage;
    const QStringList left{".deleted-3f9a/Preview.pcd", ".deleted-77/inner/more"};
    // The prefix counts only at the top of the data folder: a project in LocalProject may have
    // such a name and must stay. "elsewhere/file" is what the link below leads to.
    const QStringList kept{"LocalProject/.deleted-survey/Preview.pcd", "elsewhere/file"};
    for (const QString& name : left + kept)
        stage.WriteData(name, "bytes");
    QFile::link(stage.DataPath("elsewhere"), stage.DataPath(".deleted-link"));

    stage.Start();
    for (const QString& name : left + kept)
        EXPECT_EQ(QFile::exists(stage.DataPath(name)), kept.contains(name)) << name.toStdString();
    EXPECT_FALSE(QFileInfo(stage.DataPath(".deleted-link")).isSymLink());
}

TEST_F(AlbumActionsTest, FormatTakesThePathOfTheSoftwareAndReportsItsOutcome) {
    struct Case {
        Common::Version software;
        QString path;
        // None: the connection fails.
        std::optional<QByteArray> reply;
        QString toast;
    };
    // Software 3.9 and 4.0 lie on either side of the change from /product/ to /production/. A
    // refusal with an empty message gets the advice to format by hand instead of a reason.
    const Case cases[] = {
        {{3, 9}, "/product/", std::nullopt, LocaleManager::tr("扫描仪没有回答，不知存储卡是否已格式化")},
        {{4, 0}, "/production/", Refusal, Engine::Format(LocaleManager::tr("扫描仪拒绝格式化：{0}"), "no")},
        {{4, 0},
         "/production/",
         R"({"code":1,"msg":"","data":null})",
         LocaleManager::tr("格式化失败，请手动格式化为NTFS格式！")},
        {{4, 3}, "/production/", Done, LocaleManager::tr("已完成格式化，请重新插拔存储卡！")}};
    ListOnDevice({"a"});
    // The & has to arrive as %26, or it would end the label after the A.
    Settings::modelConfig["sd-label"] = "A&B";
    for (const Case& each : cases) {
        auto status = StatusBuilder().Info();
        status.selfVersion = each.software;
        SetStatus(status);
        album.btnFormat.tap();
        album.formatDialog->BtnYes.tap();
        EXPECT_TRUE(album.formatWaitingDialog->IsOn());
        const QString call = each.path + "format_sd_card?label=A%26B";
        each.reply ? Http().Reply(call, *each.reply) : Http().Fail(call);
        EXPECT_EQ(toast2.Text(), each.toast);
        EXPECT_FALSE(album.formatWaitingDialog->IsOn());
        // The list is read again whatever the outcome, even after a refusal.
        EXPECT_TRUE(Http().IsPending("get_list"));
        Http().Reply("get_list", Testing::ProjectListReply({"a"}));
    }
}

TEST_F(AlbumActionsTest, AFormatWaitsAsLongAsALargeCardMayTake) {
    ListOnDevice({"a"});
    SetStatus(StatusBuilder().Info());
    album.btnFormat.tap();
    album.formatDialog->BtnYes.tap();
    // The call must outlast four minutes: the waiting dialog is still open and the reply that
    // comes then is still taken.
    Advance(4 * 60);
    EXPECT_TRUE(album.formatWaitingDialog->IsOn());
    Http().Reply("format_sd_card", Done);
    EXPECT_TRUE(Says(toast2, "已完成格式化，请重新插拔存储卡！"));
}

TEST_F(AlbumActionsTest, FormatSendsNothingWhenTheScannerWentOrBeganToRecordMeanwhile) {
    const std::optional<Common::SystemInfo> changes[] = {std::nullopt,
                                                         StatusBuilder().State(StateRecordType::StateRecord).Info()};
    for (const auto& status : changes) {
        SetStatus(StatusBuilder().Info());
        album.btnFormat.tap();
        // The status changes between the question and the Yes, so the check made when the button
        // was tapped is not enough and must be made again.
        SetStatus(status);
        album.formatDialog->BtnYes.tap();
        EXPECT_FALSE(album.formatDialog->IsOn() || album.formatWaitingDialog->IsOn());
    }
    // The two messages go to different toasts, so both can be read after the loop.
    EXPECT_TRUE(Says(toast2, "尚未连接设备") && Says(toast, "作业中，禁止此操作"));
    EXPECT_THAT(Http().Requests("format"), IsEmpty());
}

TEST_F(AlbumActionsTest, OpeningWarnsOfACardThatTheScannerCannotUse) {
    auto status = StatusBuilder().Info();
    // The writable card comes first, as a warning from the other one could still be on the toast
    // and hide a missing check.
    for (const bool writable : {true, false}) {
        status.disk = {.useInternal = true, .externalDisk = {true, true, writable}};
        SetStatus(status);
        ListOnDevice({});
        EXPECT_EQ(Says(toast2, "当前SD卡格式不兼容，请格式化后重试"), !writable);
        // Leaves the album so that the next pass opens it anew, which is when the card is looked
        // at.
        album.btnExit.tap();
    }
}

} // namespace
} // namespace Quorvel::UI
