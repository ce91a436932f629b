/*
 * Checks how CloudQueue turns scanner messages, PCD files and a generated test cloud into one list
 * of points. Each kind of input has its own Push overload, and they all append to the same queue,
 * which drops its oldest points above its capacity. The tests write real files through WritePcd
 * and vary the header or the length, because the header decides the record size and how many
 * records are read. Input that can't be used is ignored, logged or answered with an exception, and
 * the tests pin down which of these applies.
 */
#include "Scripts/Render3D/CloudRender/CloudQueue.h"

#include "Scripts/Render3D/CloudRender/PcdReader.h"
#include "engine/core/Error.h"
#include "simulator/Scanner.h"
#include "tests/support/Clouds.h"
#include "tests/support/TestRuntime.h"

#include <QFile>

namespace Quorvel::Render3D {
namespace {

using namespace Testing;
using namespace testing;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

struct CloudQueueTest : testing::Test, TestRuntime {
    CloudQueue queue;

    /// As some tools write it: the whole header, then the records and zeros up to a whole page.
    QString WritePaddedPcd(const Points& points, const QByteArray& countLines) const {
        constexpr qint64 PageSize = 4096;
        QFile file(WritePcd(DataPath("padded.pcd"), points,
                            "# .PCD v0.7 - Point Cloud Data file format\nVERSION 0.7\nFIELDS x y z rgb\nSIZE 4 4 4 4\n"
                            "TYPE F F F U\nCOUNT 1 1 1 1\n" +
                                countLines + "DATA binary\n"));
        EXPECT_TRUE(file.open(QIODevice::Append));
        // The remainder fills the last page, and a file that already ends on a page boundary gets
        // a whole page more. At least 16 zero bytes are required because that is one full record
        // of SIZE 4 4 4 4, which a reader that trusts the file length would take for a point.
        EXPECT_GE(file.write(QByteArray(PageSize - file.size() % PageSize, '\0')), 16);
        return file.fileName();
    }
};

TEST_F(CloudQueueTest, ReadsThePositionAtTheStartAndTheColourWhereTheMessageSays) {
    // One point of 32 bytes, and half of another.
    auto message = CloudMessage({{1, 2, 3}, {0, 0, 0, 10, 20, 30, 40}, {7, 7, 7}});
    // The three points take 16 bytes each, 48 in all, so a step of 32 gives one whole record and
    // 16 bytes that must be left out.
    message.point_step = 32;
    // The position comes from the start of the record although "x" claims offset 4. The colour
    // offset is obeyed: 28 is 16 + 12, the colour of the second point written.
    message.fields = {{"x", 4}, {"rgb", 28}};
    queue.Push(message);
    // Without an "rgb" field the same point comes out white.
    message.fields.pop_back();
    queue.Push(message);

    EXPECT_THAT(queue.points, ElementsAre(DroxPoint{1, 2, 3, 10, 20, 30, 40}, DroxPoint{1, 2, 3, 255, 255, 255, 255}));
}

TEST_F(CloudQueueTest, SkipsAMessageWhoseFieldsDoNotFit) {
    // A position needs 12 bytes, so a step of 11 is too short, and a colour at 13 would end at 17
    // in a record of 16. The last offset plus 4 wraps round to 2 in 32 bits, so a sum of that
    // width would wrongly pass.
    for (const auto& [step, rgb] : {std::pair{0U, 0U}, {1U, 0U}, {11U, 0U}, {16U, 13U}, {16U, 0xFFFF'FFFEU}}) {
        auto message = CloudMessage(NumberedPoints(4));
        message.point_step = step;
        message.fields = {{"rgb", rgb}};
        queue.Push(message);
        EXPECT_EQ(queue.Count(), 0) << step << ' ' << rgb;
    }
    // Five messages are dropped, but only four warnings are expected.
    EXPECT_EQ(log.Count("do not fit"), 4);
}

TEST_F(CloudQueueTest, WarnsOfALargeMessageAndKeepsIt) {
    queue.Push(CloudMessage(NumberedPoints(5000)));
    // The warning starts above 5000 points, so the first message stays silent. Both are kept in
    // full.
    queue.Push(CloudMessage(NumberedPoints(5001)));

    EXPECT_EQ(queue.Count(), 10001);
    EXPECT_THAT(log.Lines(), ElementsAre("[Quorvel Warning] Receive too much points, pointCount=5001"));
}

TEST_F(CloudQueueTest, SkipsPointsThatAreNowhere) {
    const Points points{{NaN, 0, 0}, {0, Infinity, 0}, {1, 2, 3}, {0, 0, -Infinity}};
    queue.Push(CloudMessage(points));
    queue.Push(WritePcd(DataPath("a.pcd"), points));

    // One finite point comes from the message and one from the file. The others are left out, not
    // moved to the origin.
    EXPECT_THAT(queue.points, ElementsAre(points[2], points[2]));
}

TEST_F(CloudQueueTest, ReadsTheWholeRecordsAfterAHeaderOfAnyBytes) {
    // Comments may hold bytes that are not valid text, and lines may end in CRLF. SIZE 4 1 with
    // COUNT 3 4 makes 4 * 3 + 1 * 4 = 16 bytes, and a header without SIZE is read with 16 byte
    // records too.
    for (const QByteArray& header :
         {PcdHeader, "# 扫描 \xFF\n" + PcdHeader, QByteArray(PcdHeader).replace("\n", "\r\n"),
          QByteArray("SIZE 4 1\nCOUNT 3 4\nDATA binary\n"), QByteArray("DATA binary\n")}) {
        QFile file(WritePcd(DataPath("a.pcd"), {{1, 2, 3, 10, 20, 30, 40}, {4, 5, 6}}, header));
        // The second record loses its last byte and must be dropped as incomplete.
        ASSERT_TRUE(file.resize(file.size() - 1));
        queue.Clear();
        queue.Push(file.fileName());
        // The fourth colour byte was written as 40 but reads back as 255 from a file, whereas a
        // message keeps it.
        EXPECT_THAT(queue.points, ElementsAre(DroxPoint{1, 2, 3, 10, 20, 30, 255})) << header.toStdString();
    }
}

TEST_F(CloudQueueTest, IgnoresWhatIsNoBinaryPcd) {
    queue.Push(DataPath("missing.pcd"));
    // The extension is matched by case, so a good file named ".PCD" is ignored.
    queue.Push(WritePcd(DataPath("a.PCD"), NumberedPoints(2)));
    for (const QByteArray& header : {QByteArray("DATA ascii\n"), '\n' + PcdHeader, PcdHeader.left(30)})
        queue.Push(WritePcd(DataPath("a.pcd"), NumberedPoints(2), header));

    EXPECT_EQ(queue.Count(), 0);
    // None of these inputs is worth a log line, unlike the unsupported binary layouts, which
    // throw.
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CloudQueueTest, ReadsNoMoreRecordsThanThePaddedFileSays) {
    // Numbering from 1 keeps these points apart from the zeros of the padding.
    const Points points = NumberedPoints(40'000, 1);
    // The count comes from POINTS, or from WIDTH times HEIGHT where POINTS is absent: 200 * 200 =
    // 40000. A declared count of 0 must be obeyed as well, though the padding would yield records.
    for (const auto& [count, lines] :
         {std::pair{40'000, "WIDTH 40000\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS 40000\n"},
          {40'000, "WIDTH 200\nHEIGHT 200\nVIEWPOINT 0 0 0 1 0 0 0\n"},
          {0, "WIDTH 0\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS 0\n"}}) {
        queue.Clear();
        queue.Push(WritePaddedPcd(Points(points.begin(), points.begin() + count), lines));
        EXPECT_THAT(queue.points, ElementsAreArray(points.begin(), points.begin() + count)) << lines;
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CloudQueueTest, CountsTheRecordsByLengthWhereTheHeaderCountIsWrong) {
    // The file holds 5 records of 16 bytes, 80 in all. A count that can't be read or is too high
    // falls back to those 5. A lower one is obeyed: 3 points use 48 bytes and leave 32. The
    // product 4294967296 * 4294967296 is 2^64, which would wrap to 0 in 64 bits and must not pass
    // for an empty cloud.
    for (const auto& [lines, count, warning] :
         {std::tuple{"POINTS -5\n", 5, R"(POINTS "-5" is no count)"},
          {"POINTS five\n", 5, R"(POINTS "five" is no count)"},
          {"POINTS\n", 5, R"(POINTS "" is no count)"},
          {"POINTS 6\n", 5, "6 points, but the file holds 5"},
          {"WIDTH 5\nHEIGHT 1.0\n", 5, "give no count"},
          {"WIDTH 4294967296\nHEIGHT 4294967296\n", 5, "give no count"},
          {"POINTS 3\n", 3, "3 points, and the 32 bytes after them are not read"},
          {"POINTS 0\n", 0, "0 points, and the 80 bytes after them are not read"}}) {
        queue.Clear();
        log.entries.clear();
        // The count lines go in front of PcdHeader, which declares no count of its own.
        queue.Push(WritePcd(DataPath("a.pcd"), NumberedPoints(5, 1), lines + PcdHeader));
        EXPECT_THAT(queue.points, ElementsAreArray(NumberedPoints(count, 1))) << lines;
        EXPECT_TRUE(log.Has(warning) && log.Lines().size() == 1) << lines;
    }
}

TEST_F(CloudQueueTest, AFileShowsItselfWholeOnlyWithEveryRecordThatItsHeaderDeclares) {
    // Five records are written each time. Declaring 4 still counts as whole, since extra bytes may
    // be padding. A missing or unreadable count gives false because there is nothing to measure
    // the length against.
    const std::pair<QByteArray, bool> cases[] = {
        {"POINTS 5\n" + PcdHeader, true},
        {"POINTS 4\n" + PcdHeader, true},
        {"WIDTH 5\nHEIGHT 1\n" + PcdHeader, true},
        {"POINTS 6\n" + PcdHeader, false},
        {"POINTS five\n" + PcdHeader, false},
        {PcdHeader, false},
        {"POINTS 5\nDATA binary_compressed\n", false},
        {"POINTS 5\n", false},
    };
    for (const auto& [header, whole] : cases) {
        QFile file(WritePcd(DataPath("a.pcd"), NumberedPoints(5), header));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(HoldsDeclaredPoints(file), whole) << header.toStdString();
    }
}

TEST_F(CloudQueueTest, ReadsTheSimulatorsPreviewWhole) {
    const Simulator::Scanner scanner({.seededProjects = 1, .previewPoints = 3000});
    queue.Push(scanner.ProjectFolder(scanner.Projects().at(0)) + "/Preview.pcd");

    EXPECT_EQ(queue.Count(), 3000);
    // A record of the padding would be read as a black point at the origin.
    EXPECT_TRUE(
        std::ranges::none_of(queue.points, [](const DroxPoint& p) { return p.x == 0 && p.y == 0 && p.z == 0; }));
}

TEST_F(CloudQueueTest, RefusesAFileThatWouldBeDrawnAsNoise) {
    // The record sizes add up to 4 + 4 + 4 + 1 * 4 + 4 = 20 and 3 * 4 = 12 bytes, neither of which
    // is the 16 that can be read. The last header has four sizes but a single count.
    for (const auto& [header, reason] : {std::pair{"DATA binary_compressed\n", "binary_compressed"},
                                         {"SIZE 4 4 4 1 4\nCOUNT 1 1 1 4 1\nDATA binary\n", "20 bytes"},
                                         {"SIZE 4 4 4\nDATA binary\n", "12 bytes"},
                                         {"SIZE 4 4 4 4\nCOUNT 1\nDATA binary\n", "do not match"}}) {
        const QString path = WritePcd(DataPath("a.pcd"), NumberedPoints(5), header);
        EXPECT_THAT([&] { queue.Push(path); }, ThrowsMessage<Engine::Error>(HasSubstr(reason)));
    }
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(CloudQueueTest, DropsTheOldestWhenFull) {
    queue.capacity = 5000;
    queue.Push(WritePcd(DataPath("a.pcd"), NumberedPoints(9000)));
    queue.Push(CloudMessage(NumberedPoints(10, 9000)));

    // 9010 points went in and 5000 fit, so numbers 0 to 4009 are gone and 4010 to 9009 remain, in
    // order.
    EXPECT_THAT(queue.points, ElementsAreArray(NumberedPoints(5000, 4010)));
}

TEST_F(CloudQueueTest, MakesAPaleSlabForATestCloud) {
    queue.Push(5000);

    EXPECT_EQ(queue.Count(), 5000);
    EXPECT_TRUE(std::ranges::all_of(queue.points, [](const DroxPoint& p) {
        // The list form of minmax returns values, so the two names don't refer to temporaries that
        // are already gone.
        const auto [darkest, lightest] = std::minmax({p.r, p.g, p.b});
        return std::abs(p.x) <= 10 && std::abs(p.y) <= 2 && std::abs(p.z) <= 10 && darkest >= 150 && lightest <= 254;
    }));
}

} // namespace
} // namespace Quorvel::Render3D
