/*
 * Exercises the general helpers for sizes, names, files, pictures, network addresses and commands,
 * and the platform actions. Tests that need files, a log, a fake HTTP server or a phone use the
 * UtilsTest fixture, which builds small trees under the runtime's data path; the others call the
 * helpers directly. Many cases sit just at or past a limit, where rounding, a narrow type or a
 * missing check would show.
 */
#include "Scripts/Common/Utils.h"

#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/Platform.h"
#include "engine/core/Files.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestRuntime.h"

#include <QBuffer>

namespace {

using namespace Quorvel;
using testing::ElementsAre;

struct UtilsTest : testing::Test, Testing::TestRuntime {
    // Makes the parent folders first, so a name may contain subfolders. The default content is 5
    // bytes long, which the size checks count on.
    void Put(const QString& name, const QByteArray& content = "12345") const {
        QDir().mkpath(QFileInfo(DataPath(name)).path());
        Engine::WritePrivateFile(DataPath(name), content);
    }

    // Lists the files below a folder, subfolders included, as paths relative to it. An exception
    // from GetFilePaths for a missing folder passes through.
    QStringList Tree(const QString& name) const {
        return Utils::GetFilePaths(DataPath(name), "*").replaceInStrings(DataPath(name) + '/', "");
    }
};

// Gives the bytes of a plain grey picture in the named format, so size and format can be chosen
// separately.
QByteArray Encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::gray);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

TEST(Utils, SizesAreExactAtPowersOf1024) {
    // Sizes are cut, not rounded: 1536 is 1.5K and prints as 1K. 2^50 - 1 is exact in a double and
    // must stay 1023T, where a logarithm could round it up to the next unit. P is the last unit,
    // hence 1024P for 2^60, and negative numbers and NaN count as 0.
    const std::pair<double, QString> cases[] = {
        {-1, "0B"},         {0.5, "0B"},    {NAN, "0B"},           {1023, "1023B"}, {1024, "1K"},      {1536, "1K"},
        {1048575, "1023K"}, {0x1p30, "1G"}, {0x1p50 - 1, "1023T"}, {0x1p50, "1P"},  {0x1p60, "1024P"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Utils::ToHumanReadableSize(bytes), text);
}

TEST(Utils, APlainPathComponentLeadsNowhereElse) {
    // Two leading dots are fine while more text follows; only the exact names "." and ".." are
    // refused.
    for (const char* name : {"2024-05-17_10-00", "a&b", "..a", "三号楼 v1.2"})
        EXPECT_TRUE(Utils::IsPlainPathComponent(name)) << name;
    // The null character is appended separately because a plain literal would end at it. The last
    // name has 256 characters, one more than common file systems allow.
    for (const QString& name :
         QStringList{"", ".", "..", "../a", "/a", "a\\b", "a\nb", QString("a") + QChar(0), QString(256, 'a')})
        EXPECT_FALSE(Utils::IsPlainPathComponent(name)) << name.toStdString();
}

TEST(Utils, SmallValueHelpers) {
    // With crossed bounds, 10 and 1, the first one wins.
    EXPECT_EQ(Utils::Clip(5, 10, 1), 10);
    EXPECT_EQ(Utils::ParseConnectionMethod("usb"), Types::ConnectionMethodType::usb);
    EXPECT_EQ(Utils::ParseConnectionMethod("WIFI"), Types::ConnectionMethodType::none);
    // The time stamp is in nanoseconds, so it is divided by 1e9 before it is compared with
    // seconds.
    EXPECT_NEAR(Utils::GetUtcTimeStamp() / 1e9, QDateTime::currentSecsSinceEpoch(), 600);
    // The length comes first in little-endian order and counts itself: 4 bytes, 1 for the int32
    // type, 2 for "a" and its terminator, 4 for the value and 1 for the end make 12, or 0c.
    EXPECT_EQ(Utils::BsonSerialize({{"a", 1}}).toHex(), "0c0000001061000100000000");
}

TEST_F(UtilsTest, ListingsNeverShowADownloadInProgress) {
    Put("p/a.pcd");
    Put("p/.note");
    Put("p/sub/b.pcd");
    Put("p/.partial-Xk3f9a");

    EXPECT_THAT(Tree("p"), ElementsAre(".note", "a.pcd", "sub/b.pcd"));
    // Only the folder itself is searched, so sub/b.pcd is not counted.
    EXPECT_EQ(Utils::GetFileList(DataPath("p"), "*.pcd").size(), 1);
    EXPECT_EQ(Utils::GetDirSize(DataPath("p")), 10U);
    // A missing folder gives these two listings nothing to return, while the recursive one used by
    // Tree throws.
    EXPECT_TRUE(Utils::GetDirList(DataPath("missing")).isEmpty());
    EXPECT_TRUE(Utils::GetFileList("").isEmpty());
    EXPECT_THROW(Tree("missing"), std::exception);
}

TEST_F(UtilsTest, CopiesAndClearsFolders) {
    for (const char* name : {"from/a", "from/a.sidecar", "from/sub/b", "from/sub/b.sidecar"})
        Put(name);
    Put("to/a", "older");
    // With both flags false the existing to/a keeps its content, and the sidecar in the subfolder
    // is left behind although the one at the top is copied.
    Utils::CopyDirectory(DataPath("from"), DataPath("to"), false, false);
    EXPECT_THAT(Tree("to"), ElementsAre("a", "a.sidecar", "sub/b"));
    EXPECT_EQ(Utils::ReadAllText(DataPath("to/a")), "older");
    Utils::CopyDirectory(DataPath("from"), DataPath("to"), true, true);
    EXPECT_EQ(Utils::ReadAllText(DataPath("to/a")), "12345");

    // The link leads back to the source folder. Clearing has to remove the link itself; following
    // it would delete the four source files counted below.
    QFile::link(DataPath("from"), DataPath("to/link"));
    Utils::ClearDirectory(DataPath("to"));
    EXPECT_TRUE(QDir(DataPath("to")).isEmpty());
    EXPECT_EQ(Tree("from").size(), 4);
}

TEST_F(UtilsTest, DecodesOnlySoundPicturesOfASaneSize) {
    const QByteArray png = Encoded({64, 48}, "png");
    const QByteArray jpeg = Encoded({640, 480}, "jpeg");
    Put("a.png", png);
    EXPECT_EQ(Utils::LoadTexture2D(DataPath("a.png")).size(), QSize(64, 48));
    // The source is grey without alpha, yet the result is RGBA: the format is the same for every
    // picture that decodes.
    EXPECT_EQ(Utils::ParseByteToTexture2D(jpeg).format(), QImage::Format_RGBA8888);
    EXPECT_TRUE(Utils::LoadTexture2D(DataPath("missing.png")).isNull());

    // Half a file must not give a half-filled picture. The last two are valid but too large: one
    // by its side of 9000, the other by its area of 4100 * 4100 = 16,810,000 pixels.
    const QByteArrayList refused{"",
                                 "text",
                                 png.first(png.size() / 2),
                                 jpeg.first(jpeg.size() / 2),
                                 Encoded({8, 8}, "bmp"),
                                 Encoded({9000, 1}, "png"),
                                 Encoded({4100, 4100}, "jpeg")};
    for (qsizetype i = 0; i < refused.size(); ++i)
        EXPECT_TRUE(Utils::ParseByteToTexture2D(refused[i]).isNull()) << i;
    // One line for each refused block; the missing file above adds none.
    EXPECT_EQ(log.Count("Cannot decode"), refused.size());
}

TEST_F(UtilsTest, APortInUseIsNotAvailable) {
    auto server = std::make_unique<Testing::RawHttpServer>();
    const int port = QUrl(server->Url()).port();
    EXPECT_FALSE(Utils::IsPortAvailable(port));
    // Destroying the server frees the port, which may take a moment, so the next check is repeated
    // until it holds.
    server.reset();
    EXPECT_TRUE(WaitUntil([&] { return Utils::IsPortAvailable(port); }));
    // Ports end at 65535; cut to 16 bits, 70000 would wrongly test port 4464.
    EXPECT_FALSE(Utils::IsPortAvailable(70000));
}

TEST_F(UtilsTest, Addresses) {
    EXPECT_TRUE(Utils::GetLocalIPv4Addresses().contains("127.0.0.1"));
    // Under the mask 254, both 42 and 43 become 42, so the networks match; under 255 they stay
    // different.
    EXPECT_TRUE(Utils::IsInSameSubnet("192.168.42.7", "192.168.43.0", "255.255.254.0"));
    EXPECT_FALSE(Utils::IsInSameSubnet("192.168.42.7", "192.168.43.0", "255.255.255.0"));
    // A mask of zero would match any two IPv4 addresses, so the refusal can only come from the
    // first text not being one.
    EXPECT_FALSE(Utils::IsInSameSubnet("::1", "0.0.0.0", "0.0.0.0"));
    EXPECT_FALSE(Utils::IsInSameSubnet("scanner", "0.0.0.0", "0.0.0.0"));
    EXPECT_EQ(log.entries.size(), 2U);

    // Declared before the owner, so that it outlives the task writing to it.
    QString address;
    Engine::TaskOwner owner;
    Common::Deployment::Current().ipEchoUrl = "http://127.0.0.1/echo";
    // The result is passed as a parameter instead of being captured: the lambda object is gone
    // after this statement, and a resumed coroutine could no longer reach its captures.
    owner.StartTask(
        [](QString& result) -> Engine::Task<> { result = co_await Utils::GetExtranetIpAddress(); }(address));
    // The line end that the service sends is trimmed from the address.
    Http().Reply("/echo", "203.0.113.9\r\n");
    EXPECT_EQ(address, "203.0.113.9");
}

TEST(Utils, RunsACommandWithoutAShell) {
    // Quotes keep "a  b" together as one argument, but $HOME and the semicolon reach the program
    // as they are. The first line break after the semicolon is echo's own.
    EXPECT_EQ(Utils::ExecuteCommand("echo", "\"a  b\" $HOME;").ToString(),
              "returncode=0\nstdout=a  b $HOME;\n\nstderr=");
    EXPECT_THROW(Utils::ExecuteCommand("/no/such/program", ""), std::exception);
}

TEST_F(UtilsTest, PlatformActionsDependOnThePhone) {
    Common::Platform::ExportFile("guide.pdf");
    Common::Platform::OpenVpnSetting();
    EXPECT_EQ(log.Count("cannot call ExportFile() on "), 1);
    EXPECT_TRUE(phone.shared.empty() && phone.openedSettings.isEmpty());

    phone.platform = Engine::PlatformKind::Android;
    Common::Platform::ExportFile("guide.pdf");
    Common::Platform::OpenVpnSetting();
    // A raw # would start a URL fragment, and a raw & in the subject below would start another
    // mail field, cc; both have to be percent-encoded.
    Common::Platform::DialTelephone("+1-202#5");
    Common::Platform::SendEmail("help@example.com", "a&cc=b", "");
    EXPECT_EQ(phone.shared.at(0).filePath, "guide.pdf");
    EXPECT_THAT(phone.openedSettings, ElementsAre("android.settings.VPN_SETTINGS"));
    EXPECT_THAT(phone.openedUrls, ElementsAre("tel:+1-202%235", "mailto:help@example.com?subject=a%26cc%3Db&body="));
}

} // namespace
