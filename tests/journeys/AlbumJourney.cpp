/*
 * Takes the album screen through downloads, replays, renames, deletions and formatting.
 * AlbumJourney runs against a simulated scanner, once for each listed software version, and
 * compares the files on the phone with the scanner's. AlbumStatesJourney answers the HTTP requests
 * by hand through Reply and Fail, so it can hold a dialog open between a request and its answer.
 * The steps of a test build on the state left by earlier ones, so their order matters.
 */
#include "Scripts/Settings.h"
#include "engine/core/Files.h"
#include "tests/journeys/pages/AlbumPage.h"
#include "tests/support/AlbumApp.h"
#include "tests/support/Clouds.h"
#include "tests/support/LiveApp.h"
#include "tests/support/StatusBuilder.h"

#include <QDateTime>
#include <QDir>

namespace Testing {
namespace {

using Quorvel::Settings;
using namespace Quorvel::Types;

/// With the software of either major version of the API.
struct AlbumJourney : Journey<LiveApp>, testing::WithParamInterface<const char*> {
    AlbumJourney()
        : Journey(
              Simulator::ScannerOptions{.softwareVersion = GetParam(), .seededProjects = 3, .previewPoints = 60'000}) {}

    AlbumPage page{*this};
    Quorvel::Screens::Album& album = app.album;
    // Reached through `album`, which must therefore be declared first.
    Quorvel::UI::AlbumPanel& panel = *album.panel;
};

TEST_P(AlbumJourney, DownloadsReplaysRenamesAndDeletes) {
    ASSERT_TRUE(WaitForStatus());
    const QString name = scanner.Projects().first();
    Tap(Translated("相册"));
    page.AwaitPictures();
    Tap(WithText(name));
    Screenshot("album");
    Tap(WithText(name));

    // A fault stays on until it is switched off with false, so it covers the downloads in between.
    scanner.SetFault(Simulator::Fault::DownloadCutShort);
    page.Download(name);
    See(Translated("下载失败"));
    Screenshot("album-download-failed");
    EXPECT_FALSE(IsShown(app.dialogs.progress->TextNote));
    // A failed download must leave neither a partial file nor an empty project folder.
    EXPECT_TRUE(QDir(Settings::localProjectDirPath).isEmpty());
    Tap(app.dialogs.progress->BtnExit);
    scanner.SetFault(Simulator::Fault::DownloadCutShort, false);
    // Slowing the transfer keeps the progress dialog up long enough to see its note; the rest runs
    // at full speed once the fault is lifted.
    scanner.SetFault(Simulator::Fault::Slow);
    page.Download(name);
    See(app.dialogs.progress->TextNote);
    Screenshot("album-downloading");
    scanner.SetFault(Simulator::Fault::Slow, false);
    page.EndTransfer("下载完成");
    const QString copy = Settings::localProjectDirPath + '/' + name + "/Preview.pcd";
    // Kept for the later steps, which compare the phone's copy with it after a failed and after a
    // repeated download.
    const auto whole = Engine::ReadFile(scanner.ProjectFolder(name) + "/Preview.pcd");
    EXPECT_EQ(Engine::ReadFile(copy), whole);

    // Without a length only the cloud's own header can tell a cut reply from a whole one.
    scanner.SetFault(Simulator::Fault::DownloadUnframed);
    scanner.SetFault(Simulator::Fault::DownloadCutShort);
    page.Download(name);
    See(Translated("下载失败"));
    Screenshot("album-download-cut");
    Tap(app.dialogs.progress->BtnExit);
    // The copy was whole before this attempt, so equality shows that the cut reply did not
    // overwrite it.
    EXPECT_EQ(Engine::ReadFile(copy), whole);
    scanner.SetFault(Simulator::Fault::DownloadCutShort, false);
    // DownloadUnframed is still on here: a whole reply without a length must be accepted.
    page.Download(name);
    page.EndTransfer("下载完成");
    scanner.SetFault(Simulator::Fault::DownloadUnframed, false);
    EXPECT_EQ(Engine::ReadFile(copy), whole);

    // Set to FPV beforehand so that the test can see the replay switch to FV and, on leaving, put
    // FPV back.
    Settings::viewMode = ViewMode::FPV;
    Tap(album.btnExit);
    Tap(Translated("相册"));
    page.Replay(name);
    // Taken before the colouring changes, as the picture that the one by height must differ from.
    const QImage trueColor = page.CloudPicture();
    EXPECT_EQ(Settings::viewMode, ViewMode::FV);
    Screenshot("replay");
    Tap(album.replay->radioHeight);
    EXPECT_TRUE(page.CloudPicture() != trueColor);
    Screenshot("replay-height");
    Tap(album.replay->btnBack);
    EXPECT_EQ(Settings::viewMode, ViewMode::FPV);
    // Colouring by height belonged to the replay; leaving it brings back true colour and the cloud
    // manager's index 0.
    EXPECT_EQ(Settings::cloudType, CloudType::TrueColorBased);
    EXPECT_EQ(app.view3d.cloudManager->index, 0U);

    // This renames the phone's copy. The scanner's project keeps its old name, which the rename on
    // the device tab below relies on.
    page.Rename(name, "My copy");
    page.Delete("My copy");
    Screenshot("album-phone-empty");
    EXPECT_TRUE(QDir(Settings::localProjectDirPath).isEmpty());

    Tap(album.tabDevice);
    page.Rename(name, "三楼 east");
    EXPECT_TRUE(scanner.Projects().contains("三楼 east"));
    page.Delete("三楼 east");
    // Three projects were seeded and one has been deleted, so the list has to come down to two.
    ASSERT_TRUE(WaitUntil([this] { return panel.list.view.Count() == 2; }));

    Tap(album.btnFormat);
    Tap(album.formatDialog->BtnYes);
    See(Translated("暂无项目"));
    EXPECT_TRUE(scanner.Projects().isEmpty());
    Screenshot("album-scanner-empty");
}

TEST_P(AlbumJourney, AsksBeforeACopyGivesWayToAnotherProjectOfItsName) {
    ASSERT_TRUE(WaitForStatus());
    const QString name = scanner.Projects().first();
    const QString copy = Settings::localProjectDirPath + '/' + name + "/Preview.pcd";
    Tap(Translated("相册"));
    page.AwaitPictures();
    page.Download(name);
    page.EndTransfer("下载完成");
    // The content of the first project's cloud, which must survive a refusal to replace it.
    const auto first = Engine::ReadFile(copy);

    // Another scan is given the name of one that is gone.
    page.Delete(name);
    // The name is the old one but the time is now, so the phone's copy belongs to a different
    // project.
    scanner.AddProject(name, QDateTime::currentSecsSinceEpoch());
    Tap(album.btnRefresh);
    page.AwaitPictures();
    // Replaying from the device tab meets the outdated copy and has to ask before it replaces it.
    // No leaves the file as it was.
    page.Replay(name, AlbumPage::Tab::Device);
    See(album.replaceDialog->BtnYes);
    Screenshot("album-replace-copy");
    Tap(album.replaceDialog->BtnNo);
    EXPECT_EQ(Engine::ReadFile(copy), first);

    page.Download(name);
    Tap(album.replaceDialog->BtnYes);
    page.EndTransfer("下载完成");
    EXPECT_EQ(Engine::ReadFile(copy), Engine::ReadFile(scanner.ProjectFolder(name) + "/Preview.pcd"));
    // The copy now matches the scanner's project, so the replay opens without the question.
    page.Replay(name, AlbumPage::Tab::Device);
    See(album.replay->btnBack);
}

// The tests are numbered 1 and 2, because GoogleTest allows no dots in the names of parameters.
INSTANTIATE_TEST_SUITE_P(Api, AlbumJourney, testing::Values("v3.9", "v4.3"),
                         [](const auto& info) { return std::to_string(info.index + 1); });

using AlbumStatesJourney = Journey<AlbumApp>;

TEST_F(AlbumStatesJourney, ShowsOddProjectsAndEveryDialog) {
    const Quorvel::Screens::Album& album = app.album;
    SetStatus(StatusBuilder().Project("In progress").Info());
    Tap(Translated("相册"));
    Screenshot("album-waiting");
    // The list request has been left open until here, which is what the waiting picture shows.
    Http().Fail("get_list");
    See(Translated("无法读取项目列表"));
    Screenshot("album-unavailable");

    Tap(album.btnRefresh);
    // One entry is complete, one has a size of -1 and the last is a bare number. The list must say
    // that it is incomplete.
    Http().Reply("get_list", R"({"code":0,"msg":"","data":[{"project_name":"Readable","project_size":1536,
        "create_time":1750000000},{"project_name":"Sizeless","project_size":-1,"create_time":1750000000},7]})");
    See(Panel().list.incomplete);
    Screenshot("album-incomplete");

    // Markup, great length and a line break, followed by 200 plain names: 203 rows in all.
    QStringList names{"In progress", QString("<b>A very long name</b> ").repeated(12), "两行\n名称"};
    for (int k = 0; k < 200; ++k)
        names += Engine::Format("Site {0}", k);
    ListOnDevice(names);
    Tap(WithText("In progress"));
    // Out of 203 projects fewer than ten pictures may have been asked for, so the list must not
    // fetch them all at once.
    EXPECT_LT(Http().Requests("Preview.jpg").size(), 10U);
    Tap(Panel().BtnRename);
    // "Site 1" is already in the list. Yes must not close the dialog, as the next name is typed
    // into the same one.
    Enter(album.renameDialog->InputField, "Site 1");
    Tap(album.renameDialog->BtnYes);
    Screenshot("album-rename");
    Enter(album.renameDialog->InputField, "Site 1 east");
    Tap(album.renameDialog->BtnYes);
    Http().Reply("rename", R"({"code":-1,"msg":"the card is read-only","data":null})");
    See(app.dialogs.toast->TextMessage);
    Screenshot("album-rename-refused");
    // The list is asked for again after the refused rename, and this answers it.
    Http().Reply("get_list", ProjectListReply(names));

    Panel().list.ToggleAllAlbumCells(true);
    Screenshot("album-odd-names");
    Tap(Panel().BtnDelete);
    See(album.deleteDialog->BtnYes);
    Screenshot("album-delete");
    Tap(album.deleteDialog->BtnNo);
    Tap(Named("order"));
    // The last name of the list comes into view once the order is changed.
    See(WithText("Site 199"));

    Tap(album.btnFormat);
    See(album.formatDialog->BtnYes);
    Screenshot("album-format");
    Tap(album.formatDialog->BtnYes);
    // The format request is still unanswered, which keeps the waiting dialog up until Fail below.
    See(album.formatWaitingDialog->window);
    Screenshot("album-formatting");
    Http().Fail("format_sd_card");
    See(app.dialogs.toast2->TextMessage);
    Screenshot("album-format-unknown");
    Http().Reply("get_list", ProjectListReply(names));

    WriteData("LocalProject/Damaged/Preview.pcd", "not a cloud");
    Tap(album.tabLocal);
    Tap(WithText("Damaged"));
    Tap(Panel().BtnReplay);
    See(Translated("无法显示此点云"));
    Screenshot("replay-damaged");
    Tap(album.replay->btnBack);
    See(WithText("Damaged").In(Panel().list.view));

    WriteData("LocalProject/Short/Preview.pcd", {});
    // The header promises 6000 points for a cloud of 3000, so the replay opens with a message
    // about the missing part.
    WritePcd(DataPath("LocalProject/Short/Preview.pcd"), BuildingPoints(3000), "POINTS 6000\n" + PcdHeader);
    // Going to the other tab and back makes the local list take in the folder just written.
    Tap(album.tabDevice);
    Tap(album.tabLocal);
    Tap(WithText("Short"));
    Tap(Panel().BtnReplay);
    See(app.dialogs.toast->TextMessage);
    Screenshot("replay-incomplete");
    Tap(album.replay->btnBack);
}

} // namespace
} // namespace Testing
