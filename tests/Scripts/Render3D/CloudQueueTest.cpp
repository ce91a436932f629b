#include "Scripts/Render3D/CloudRender/CloudQueue.h"

#include "engine/core/Error.h"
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
};

TEST_F(CloudQueueTest, ReadsThePositionAtTheStartAndTheColourWhereTheMessageSays) {
    // One point of 32 bytes, and half of another.
    auto message = CloudMessage({{1, 2, 3}, {0, 0, 0, 10, 20, 30, 40}, {7, 7, 7}});
    message.point_step = 32;
    message.fields = {{"x", 4}, {"rgb", 28}};
    queue.Push(message);
    message.fields.pop_back();
    queue.Push(message);

    EXPECT_THAT(queue.points, ElementsAre(DroxPoint{1, 2, 3, 10, 20, 30, 40}, DroxPoint{1, 2, 3, 255, 255, 255, 255}));
}

TEST_F(CloudQueueTest, SkipsAMessageWhoseFieldsDoNotFit) {
    for (const auto& [step, rgb] : {std::pair{0U, 0U}, {1U, 0U}, {11U, 0U}, {16U, 13U}, {16U, 0xFFFF'FFFEU}}) {
        auto message = CloudMessage(NumberedPoints(4));
        message.point_step = step;
        message.fields = {{"rgb", rgb}};
        queue.Push(message);
        EXPECT_EQ(queue.Count(), 0) << step << ' ' << rgb;
    }
    EXPECT_EQ(log.Count("do not fit"), 4);
}

TEST_F(CloudQueueTest, WarnsOfALargeMessageAndKeepsIt) {
    queue.Push(CloudMessage(NumberedPoints(5000)));
    queue.Push(CloudMessage(NumberedPoints(5001)));

    EXPECT_EQ(queue.Count(), 10001);
    EXPECT_THAT(log.Lines(), ElementsAre("[Quorvel Warning] Receive too much points, pointCount=5001"));
}

TEST_F(CloudQueueTest, SkipsPointsThatAreNowhere) {
    const Points points{{NaN, 0, 0}, {0, Infinity, 0}, {1, 2, 3}, {0, 0, -Infinity}};
    queue.Push(CloudMessage(points));
    queue.Push(WritePcd(DataPath("a.pcd"), points));

    EXPECT_THAT(queue.points, ElementsAre(points[2], points[2]));
}

TEST_F(CloudQueueTest, ReadsTheWholeRecordsAfterAHeaderOfAnyBytes) {
    for (const QByteArray& header :
         {PcdHeader, "# 扫描 \xFF\n" + PcdHeader, QByteArray(PcdHeader).replace("\n", "\r\n"),
          QByteArray("SIZE 4 1\nCOUNT 3 4\nDATA binary\n"), QByteArray("DATA binary\n")}) {
        QFile file(WritePcd(DataPath("a.pcd"), {{1, 2, 3, 10, 20, 30, 40}, {4, 5, 6}}, header));
        ASSERT_TRUE(file.resize(file.size() - 1));
        queue.Clear();
        queue.Push(file.fileName());
        EXPECT_THAT(queue.points, ElementsAre(DroxPoint{1, 2, 3, 10, 20, 30, 255})) << header.toStdString();
    }
}

TEST_F(CloudQueueTest, IgnoresWhatIsNoBinaryPcd) {
    queue.Push(DataPath("missing.pcd"));
    queue.Push(WritePcd(DataPath("a.PCD"), NumberedPoints(2)));
    for (const QByteArray& header : {QByteArray("DATA ascii\n"), '\n' + PcdHeader, PcdHeader.left(30)})
        queue.Push(WritePcd(DataPath("a.pcd"), NumberedPoints(2), header));

    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CloudQueueTest, RefusesAFileThatWouldBeDrawnAsNoise) {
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

    EXPECT_THAT(queue.points, ElementsAreArray(NumberedPoints(5000, 4010)));
}

TEST_F(CloudQueueTest, MakesAPaleSlabForATestCloud) {
    queue.Push(5000);

    EXPECT_EQ(queue.Count(), 5000);
    EXPECT_TRUE(std::ranges::all_of(queue.points, [](const DroxPoint& p) {
        const auto [darkest, lightest] = std::minmax({p.r, p.g, p.b});
        return std::abs(p.x) <= 10 && std::abs(p.y) <= 2 && std::abs(p.z) <= 10 && darkest >= 150 && lightest <= 254;
    }));
}

} // namespace
} // namespace Quorvel::Render3D
