/*
 * Drives the album panel's project list with staged HTTP replies, files on disk and scanner
 * statuses, and checks the rows, previews, notices and storage text that result. The fixture
 * starts the app in its constructor, so each test begins with a running album and feeds it through
 * ListOnDevice, WriteData or SetStatus. A request stays pending until the test answers or fails
 * it, which is how late, stale and malformed replies are staged. Advance moves the clock for the
 * delayed previews and the storage line. Acquiring a row with Row() is what makes it ask for its
 * preview, so settings that shape that request must be in place first.
 */
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "tests/support/AlbumApp.h"
#include "tests/support/StatusBuilder.h"

#include <QFile>

#include <gmock/gmock.h>

namespace Quorvel::UI {
namespace {

using testing::ElementsAre;
using Testing::PreviewJpeg;
using Testing::ProjectListReply;

struct AlbumListTest : testing::Test, Testing::AlbumApp {
    AlbumListTest() { Start(); }

    // Bound before Start() runs, because member initializers come before the constructor body; the
    // AlbumApp base, already built by then, must be able to give the panel.
    Engine::ListWidget& view = Panel().list.view;
};

// The listed order b, c, a is not alphabetical, which tells the two sortings apart: descending
// gives a, c, b, the exact reverse, while a sort by name would give c, b, a.
TEST_F(AlbumListTest, OrdersByTimeAloneAndKeepsTheMarks) {
    ListOnDevice({"b", "c", "a"});
    EXPECT_THAT(Listed(), ElementsAre("b", "c", "a"));

    Mark("b");
    Panel().SetSortMethod("ByNameDescending");
    EXPECT_THAT(Listed(), ElementsAre("a", "c", "b"));
    // The mark belongs to project b, so it moves with it from row 0 to row 2 instead of staying
    // with the position.
    EXPECT_FALSE(Row(0).ToggleCheck.IsOn());
    EXPECT_TRUE(Row(2).ToggleCheck.IsOn());
}

TEST_F(AlbumListTest, ARowShowsItsNameAsTextAndCountsOnlyTheFolderItself) {
    // 1536 bytes are 1.5 KiB and read as 1K. Were the 4096 bytes of the inner folder counted too,
    // the sum of 5632 bytes would be 5.5 KiB and the expected 1K would fail.
    WriteData("LocalProject/<size=99>x/Preview.pcd", QByteArray(1536, 'x'));
    WriteData("LocalProject/<size=99>x/inner/more", QByteArray(4096, 'x'));
    Panel().SetStorageType("Local");
    EXPECT_THAT(Row(0).TextInfo.Text().toStdString(),
                testing::MatchesRegex("<size=99>x\n20[0-9]{2}-[0-9-]{5} [0-9:]{8}\n1K"));
}

TEST_F(AlbumListTest, DropsAReplyThatComesAfterASwitchOrARefresh) {
    WriteData("LocalProject/mine/Preview.pcd", "cloud");
    ListOnDevice({"old"});
    // The refresh empties the view at once and leaves its request pending, so the switch to the
    // local tab happens before the reply.
    app.album.btnRefresh.tap();
    EXPECT_EQ(view.Count(), 0);
    app.album.tabLocal.tap();
    // "mine" exists in both places, so "theirs" is the name that would betray a device reply
    // leaking into the local list.
    Http().Reply("get_list", ProjectListReply({"mine", "theirs"}));
    EXPECT_THAT(Listed(), ElementsAre("mine"));

    app.album.tabDevice.tap();
    // Switching asks for the list and refreshing asks again, so two requests are open. The first
    // reply belongs to the overtaken one: it is dropped and the waiting sign stays until the
    // second arrives.
    app.album.btnRefresh.tap();
    Http().Reply("get_list", ProjectListReply({"stale"}));
    EXPECT_TRUE(Panel().list.waiting.IsActive());
    Http().Reply("get_list", ProjectListReply({"fresh"}));
    EXPECT_THAT(Listed(), ElementsAre("fresh"));
}

TEST_F(AlbumListTest, SaysWhenTheListCouldNotBeHadWhole) {
    // An empty list is a valid answer and must not be mistaken for a failed one.
    ListOnDevice({});
    EXPECT_FALSE(Panel().list.unavailable.IsActive());

    app.album.btnRefresh.tap();
    Http().Fail("get_list");
    EXPECT_TRUE(Panel().list.unavailable.IsActive());
    // A request that fails outright shows the notice alone; the replies below, which arrive but
    // cannot be used, also raise a toast.
    EXPECT_FALSE(app.dialogs.toast->window.IsOn());

    for (const QByteArray reply : {R"({"code":3,"msg":"","data":[]})", R"({"data":[]})", R"({"code":0,"data":{}})"}) {
        // Clearing the text makes each round prove a toast of its own, since the previous round
        // left the same message behind.
        app.dialogs.toast->TextMessage.SetText({});
        app.album.btnRefresh.tap();
        Http().Reply("get_list", reply);
        EXPECT_EQ(view.Count(), 0) << reply.data();
        EXPECT_EQ(app.dialogs.toast->TextMessage.Text(), LocaleManager::tr("刷新失败"));
        EXPECT_TRUE(Panel().list.unavailable.IsActive());
    }
}

TEST_F(AlbumListTest, AnUnreadableProjectHidesNoOtherAndTheListSaysThatItIsShort) {
    app.album.btnRefresh.tap();
    Http().Reply("get_list", R"({"code":0,"msg":"","data":[
        {"project_name":"first","project_size":1,"create_time":3},
        {"project_name":"no time","project_size":1},
        {"project_name":"no size","project_size":-1,"create_time":2},
        7,
        {"project_name":"last","project_size":1,"create_time":1}]})");
    EXPECT_THAT(Listed(), ElementsAre("first", "last"));
    EXPECT_FALSE(Panel().list.unavailable.IsActive());
    EXPECT_TRUE(Panel().list.incomplete.IsActive());
    // Three entries are counted as unreadable: the one without a time, the one with a negative
    // size and the bare number 7.
    EXPECT_EQ(Panel().list.incomplete.Text(),
              Engine::Format(LocaleManager::tr("扫描仪上另有 {0} 个项目无法读取，未列出"), 3));

    ListOnDevice({"whole"});
    EXPECT_FALSE(Panel().list.incomplete.IsActive());
}

TEST_F(AlbumListTest, ARecycledRowKeepsNothingOfTheProjectThatItShowed) {
    ListOnDevice({"first", "second"});
    // Keeps hold of both records so that the test can still change them after their row has gone
    // to another project.
    const ProjectRefs records = Panel().list.albumRecyclableScroller.projectInfos;
    AlbumCell& row = Row(0);
    row.ToggleCheck.tap();
    row.DelayLoadPreviewA(5, records[0]);

    view.releaseCell(&row);
    // Everything below relies on the released cell being the one handed out again, hence an
    // assertion that ends the test.
    ASSERT_EQ(&Row(1), &row);
    EXPECT_FALSE(row.ToggleCheck.IsOn() || row.ImageChecked.IsActive());
    // A change to the record shown earlier must reach neither the reused row nor the record it
    // shows now.
    records[0]->Turn(true);
    EXPECT_FALSE(row.ToggleCheck.IsOn() || records[1]->isChecked);
    EXPECT_TRUE(records[0]->isChecked);

    Advance(0.1);
    // The preview delayed for the first project lapses with the release, so after the wait its
    // request has not gone out.
    EXPECT_FALSE(Http().IsPending("=first"));
    Http().Reply("=second", PreviewJpeg(Qt::blue));
    // JPEG is lossy, so the blue is compared with a margin instead of 255.
    EXPECT_GT(row.RawImagePreview.Texture().pixelColor(0, 0).blue(), 240);

    view.releaseCell(&row);
    EXPECT_FALSE(Row(0).RawImagePreview.HasTexture());
    EXPECT_TRUE(row.ToggleCheck.IsOn());
    EXPECT_TRUE(Row(1).RawImagePreview.HasTexture());
    // The second project shows its picture again without another request, so it came from what was
    // kept of the first reply.
    EXPECT_EQ(Http().Requests("=second").size(), 1U);
}

TEST_F(AlbumListTest, APreviewReplyIsAnEnvelopeOnlyWhenItParsesAsOne) {
    SetStatus(Testing::StatusBuilder().Project("live").Info());
    struct Case {
        QByteArray reply;
        bool hasPicture;
        QString sprite;
    };
    // The first reply is a real picture with a JPEG comment segment put in after the two-byte
    // start marker. Its length field 0x000F is 15: two bytes for itself and 13 for "code msg
    // data". It holds the words of an envelope, so a search for those words would reject it;
    // parsing does not.
    const Case cases[] = {
        {PreviewJpeg(Qt::red).insert(2, QByteArray("\xFF\xFE\x00\x0F", 4) + "code msg data"), true, "image"},
        {R"({"code":0,"msg":"","data":null})", false, "record"},
        {R"({"code":4,"msg":"gone","data":null})", false, "image"},
        {PreviewJpeg(Qt::red).left(150), false, "image"},
        {"", false, "image"}};
    for (const Case& each : cases) {
        ListOnDevice({"live"});
        AlbumCell& row = Row(0);
        Http().Reply("/project/file/download?project_name=live&filepath=Preview.jpg", each.reply);
        EXPECT_EQ(row.RawImagePreview.HasTexture(), each.hasPicture) << &each - cases;
        EXPECT_EQ(row.RawImagePreview.Sprite(), each.sprite) << &each - cases;
        view.releaseCell(&row);
    }
    EXPECT_EQ(log.Count("respone msg: gone"), 1);
    EXPECT_FALSE(QFile::exists(DataPath("DeviceProject/live/Preview.jpg")));
}

TEST_F(AlbumListTest, TheOldApiKeepsPicturesOnThePhoneButNoRefusal) {
    // A damaged file is already stored for project a. It must not pass for a picture, so the
    // request is still made.
    WriteData("DeviceProject/a/Preview.jpg", "broken");
    ListOnDevice({"a", "b"});
    Settings::apiVersion = Common::Version{1};
    AlbumCell& row = Row(0);
    // Called for its effect alone: acquiring the row sends the request for b that is answered
    // below.
    Row(1);
    Http().Reply("/api/v1/project/download_preview_image?project_name=a", PreviewJpeg(Qt::red));
    // The padding makes the refusal more than 200 bytes long, so size alone cannot tell it from a
    // picture; it must still not be stored.
    Http().Reply("=b", R"({"code":4,"data":null,"msg":")" + QByteArray(200, 'x') + "\"}");
    EXPECT_FALSE(QFile::exists(DataPath("DeviceProject/b/Preview.jpg")));

    // Listing again shows a's picture while the number of its requests stays at one.
    ListOnDevice({"a", "b"});
    EXPECT_TRUE(row.RawImagePreview.HasTexture());
    EXPECT_EQ(Http().Requests("=a").size(), 1U);
}

TEST_F(AlbumListTest, TheStorageLineFollowsTheDiskInUse) {
    const auto lineOf = [](const char* key, const QString& value = {}) {
        return testing::StartsWith(Engine::Format(LocaleManager::tr(key), "096DD9", value).toStdString() + ' ');
    };
    const auto shown = [this] {
        // Gives the line time to pick up the status before it is read.
        Advance(0.25);
        return Panel().TextStorageInfo.Markup().toStdString();
    };
    ListOnDevice({});
    EXPECT_THAT(shown(), lineOf("设备剩余空间<color=#{0}>未知</color>"));

    auto status = Testing::StatusBuilder().Info();
    // 5000 less 1000 leaves 4000 bytes, about 3.9 KiB, shown as 3K: the size is cut off, not
    // rounded.
    status.disk = {.useInternal = true, .internalDisk = {5000, 1000}};
    SetStatus(status);
    EXPECT_THAT(shown(), lineOf("设备剩余空间<color=#{0}>{1}</color>", "3K"));
    status.disk.useInternal = false;
    SetStatus(status);
    EXPECT_THAT(shown(), lineOf("设备<color=#{0}>未插入SD卡</color>"));
    // One used byte is enough for the external disk to count as inserted; the free space then
    // reads 0B.
    status.disk.externalDisk.usedSize = 1;
    SetStatus(status);
    EXPECT_THAT(shown(), lineOf("设备剩余空间<color=#{0}>{1}</color>", "0B"));
}

TEST_F(AlbumListTest, LeadsBackToTheScanScreenOnlyOnce) {
    app.windows.home.TurnOff();
    app.scan.btnAlbum.tap();
    EXPECT_TRUE(app.windows.album.IsOn());
    app.album.btnExit.tap();
    EXPECT_TRUE(app.windows.record.IsOn() && app.windows.recordReplay.IsOn());
    EXPECT_FALSE(app.windows.home.IsOn() || app.windows.album.IsOn());

    // The way back to the scan screen is used up by the first exit, so the second one leads home.
    app.album.btnExit.tap();
    EXPECT_TRUE(app.windows.home.IsOn());
}

} // namespace
} // namespace Quorvel::UI
