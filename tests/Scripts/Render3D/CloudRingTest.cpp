/*
 * Checks the ring of cloud containers that holds the points on screen, and the feed that fills it.
 * CloudRender takes points from messages, files or a test cloud and moves a limited share of them
 * into CloudManager on each tick. CloudManager writes them into fixed-size containers, starts
 * again at the first when the last is full, and uploads changed containers a few at a time. The
 * fixtures set up the ring before the scene starts and then move time forward by hand, so the
 * numbers expected after each step are exact.
 */
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Render3D/CloudRender/CloudManager.h"
#include "Scripts/Render3D/CloudRender/CloudRender.h"
#include "Scripts/Render3D/CloudRender/Clouds/ComputeBufferCloud.h"
#include "Scripts/Render3D/CloudRender/Clouds/MeshCloud.h"
#include "Scripts/Render3D/CloudRender/Clouds/VFXCloud.h"
#include "Scripts/Render3D/CloudRender/PointColors.h"
#include "Scripts/SystemMonitor.h"
#include "tests/support/Clouds.h"
#include "tests/support/TestSettings.h"

namespace Quorvel::Render3D {
namespace {

using namespace Testing;
using namespace testing;
using Types::CloudType;

struct CloudRingTest : testing::Test, TestRuntime {
    CloudManager& ring = scene.Create<CloudManager>("CloudManager");

    void Start(std::uint32_t containerCount, std::uint32_t containerSize) {
        // These fields are set before StartSettings, so the containers are mesh clouds of the
        // small size that the tests count with.
        ring.cloudContainerType = CloudContainerType::Mesh;
        ring.TargetContainerPointCount = containerSize;
        ring.SetPointCount(containerCount * containerSize);
        StartSettings(*this);
    }

    void Write(const Points& points) {
        for (const DroxPoint& point : points)
            ring.PushBack(point);
    }

    // The cast throws std::bad_cast if the container holds another kind of cloud, so this needs
    // the Mesh type that Start chooses.
    MeshCloud& Cloud(std::size_t position) const { return dynamic_cast<MeshCloud&>(*ring.containers[position]->cloud); }

    /// The device's x in every slot of the ring.
    std::vector<float> Slots() const {
        std::vector<float> numbers;
        // Device x ends up on the scene's z axis, hence the z that is collected here. Slots that
        // hold no point read as 0.
        for (std::size_t position = 0; position < ring.containers.size(); ++position)
            std::ranges::transform(Cloud(position).points, std::back_inserter(numbers), &QVector3D::z);
        return numbers;
    }

    auto Marked() const { return std::ranges::count_if(ring.containers, &CloudContainer::needApply); }
};

TEST_F(CloudRingTest, StartsWithHiddenContainersWithinTheRenderersLimit) {
    phone.platform = Engine::PlatformKind::IPhone;
    ring.cloudContainerType = CloudContainerType::Mesh;
    ring.TargetContainerPointCount = 20000;
    scene.Start();

    // The 109 containers, numbered 0 to 108, have 16,384 slots each: 109 * 16,384 = 1,785,856. The
    // 20,000 asked for is not granted.
    EXPECT_EQ(ring.Capacity(), 1'785'856);
    const Engine::SceneObject& last = *ring.containers.back()->obj;
    EXPECT_EQ(last.Name(), "CloudContainer 108");
    EXPECT_FALSE(last.IsActiveSelf());
    // On this platform the Mesh type asked for above gives way to a VFXCloud.
    EXPECT_TRUE(last.GetComponent<VFXCloud>());
}

TEST_F(CloudRingTest, OverwritesTheOldestPoints) {
    Start(3, 2);
    Write(NumberedPoints(7, 1));
    // Six slots are full after point 6, so point 7 goes back to the first slot and replaces point
    // 1.
    EXPECT_THAT(Slots(), ElementsAre(7, 2, 3, 4, 5, 6));

    ring.Reset();
    Write(NumberedPoints(1, 9));
    // Reset also clears the old points, so none of them shows behind the new one.
    EXPECT_THAT(Slots(), ElementsAre(9, 0, 0, 0, 0, 0));
    EXPECT_FALSE(ring.containers[1]->obj->IsActiveSelf());
}

TEST_F(CloudRingTest, ColoursEachPointThreeWaysWithBlueFirst) {
    Start(1, 2);
    ring.PushBack({1, 2, -1.6F, 200, 100, 50, 0});

    // The device's (x, y, z) becomes (-y, z, x) in the scene.
    EXPECT_EQ(Cloud(0).points[0], QVector3D(-2, -1.6F, 1));
    // The fourth component is 255 although the point's last value is 0.
    EXPECT_EQ(Cloud(0).Colors(CloudType::TrueColorBased)[0], QVector4D(50, 100, 200, 255) / 255);
    EXPECT_EQ(Cloud(0).Colors(CloudType::IntensityBased)[0], QVector4D(59, 18, 48, 255) / 255);
    // A height of -1.6 gives level 255, as HeightLevelTest shows.
    EXPECT_EQ(Cloud(0).Colors(CloudType::HeightBased)[0], QVector4D(2, 4, 122, 255) / 255);
}

TEST(HeightLevelTest, ZigzagsOverEveryFiniteHeight) {
    // The level falls from 127 at 0 to 0 at 1.6, then climbs back to 128 at 3.2, so the pattern
    // repeats every 6.4. The huge heights must still give a level within range.
    for (const auto& [z, level] :
         {std::pair{0.0F, 127}, {1.6F, 0}, {-1.6F, 255}, {3.2F, 128}, {-6.4F, 127}, {3e7F, 127}, {-3e38F, 127}})
        EXPECT_EQ(HeightLevel(z), level) << z;
}

TEST_F(CloudRingTest, ShrinksByItsOldestContainersAndGrowsAtTheEnd) {
    Start(5, 2);
    Write(NumberedPoints(13, 1));
    // Before this call the containers hold 11 12, 13 4, 5 6, 7 8 and 9 10, and the next write goes
    // after 13. The oldest whole containers follow the one being written, so 5 6 and 7 8 are
    // removed.
    ring.SetContainerCount(3);
    EXPECT_THAT(Slots(), ElementsAre(11, 12, 13, 4, 9, 10));

    Write(NumberedPoints(2, 14));
    // Points 14 and 15 have replaced 4 and 9, which leaves 11 12, 13 14 and 15 10. A count of 5.9
    // has room for two whole containers of 2, so 11 12 goes.
    ring.SetPointCount(5.9F);
    ring.SetContainerCount(3);
    // The container added in between stands at the end, so 16 replaces 10 and 17 opens the new
    // one.
    Write(NumberedPoints(2, 16));
    EXPECT_THAT(Slots(), ElementsAre(13, 14, 15, 16, 17, 0));
}

TEST_F(CloudRingTest, ShrinksToNothingWhileUploadsArePending) {
    Start(3, 2);
    Write(NumberedPoints(5));
    ring.ApplyNeeded();
    // A negative count means no containers. Writing to the empty ring and letting the pending
    // uploads come due must both do nothing.
    ring.SetPointCount(-1.0F);
    Write(NumberedPoints(5));
    Advance(0.2);
    EXPECT_TRUE(ring.Object().Children().empty());

    ring.SetPointCount(2U);
    Write(NumberedPoints(1, 8));
    EXPECT_THAT(Slots(), ElementsAre(8, 0));
}

TEST_F(CloudRingTest, StaggersUploadsInTheColouringOfTheirMoment) {
    Start(10, 1);
    Write(Points(10, {0, 0, 0, 1, 2, 3, 0}));
    ring.ApplyNeeded();
    EXPECT_EQ(Marked(), 10);
    Advance(0.1);
    // Four of the ten containers were uploaded within the first tenth of a second.
    EXPECT_EQ(Marked(), 6);
    Settings::cloudType = CloudType::IntensityBased;
    Advance(0.2);

    // The colouring is read at the upload and not at the write, so the first container keeps its
    // true colours and the last gets the new type.
    EXPECT_THAT(Cloud(0).mesh->Colors()[0], ElementsAre(3, 2, 1, 255));
    EXPECT_THAT(Cloud(9).mesh->Colors()[0], ElementsAre(59, 18, 48, 255));
}

TEST(EncodeColorTest, SharesOneExponent) {
    // Red lands in the lowest byte and blue in the third. The top byte is a scale shared by the
    // three: 0x10 where the brightest channel is 1, 0x0A where it is 0.6, and 1 for black. The
    // fourth component has no effect on the result.
    for (const auto& [color, packed] : {std::pair{QVector4D(), 0x01'00'00'00U},
                                        {{1, 1, 1, 0}, 0x10'FE'FE'FEU},
                                        {{1, 0.5F, 0, 1}, 0x10'00'7F'FEU},
                                        {{0.2F, 0.4F, 0.6F, 1}, 0x0A'F3'A2'51U}})
        EXPECT_EQ(ComputeBufferCloud::EncodeColor(color), packed);
}

struct CloudFeedTest : CloudRingTest {
    ROS::RosManager ros;
    CloudRender& feed = scene.Create<CloudRender>("CloudRender");

    CloudFeedTest() {
        // Both pointers are set before Start, so the feed has its source and its target when the
        // scene begins to run.
        feed.rosManager = &ros;
        feed.cloudManager = &ring;
        Start(4, 2048);
    }

    void Ticks(int count = 1) { Advance(0.1 * count); }
};

TEST_F(CloudFeedTest, MovesItsShareOfTheNewestMessagesFirst) {
    ros.cloud.ReceiveMessage(CloudMessage(NumberedPoints(7)));
    Ticks();
    // The feed is still off, and these seven points don't turn up later either.
    EXPECT_EQ(ring.index, 0);

    feed.SetUpdateEnabled(true);
    SystemMonitor::fps.Reset();
    for (const int size : {400, 500, 600})
        ros.cloud.ReceiveMessage(CloudMessage(NumberedPoints(size, size * 10)));
    Ticks();
    // One tick moves 1024 points. The newest message fills slots 0 to 599 with 6000 to 6599, then
    // the one before it gives 5000 to 5423 for slots 600 to 1023.
    EXPECT_EQ(Slots()[0], 6000);
    EXPECT_EQ(Slots()[1023], 5423);
    EXPECT_EQ(SystemMonitor::fps["rosCloudFPS"].count, 3);

    Ticks(3);
    // 1500 - 1024 = 476 points were left for the second tick. The idle ticks after it leave the
    // text as it was.
    EXPECT_EQ(feed.TextCloudInfo.Text(), "pointIndex=1500\npopPointCount=476");
    EXPECT_EQ(Marked(), 0);
}

TEST_F(CloudFeedTest, LoadsAFileOnceAndOutlivesABadOne) {
    for (const QString& bad : {DataPath("missing.pcd"), WritePcd(DataPath("a.pcd"), {}, "DATA binary_compressed\n")}) {
        feed.filePath = bad;
        Ticks();
        // The path is cleared even after a failure, so a bad file is not tried again on each tick.
        EXPECT_EQ(feed.filePath, "");
    }
    EXPECT_THAT(log.Lines("[Quorvel Error]"), ElementsAre(HasText("a.pcd: Its data is binary_compressed.")));

    feed.filePath = WritePcd(DataPath("b.pcd"), NumberedPoints(5000));
    Ticks();
    EXPECT_EQ(ring.index, 1024);
    // 5000 points need five ticks of 1024. The further ticks show that the file isn't loaded a
    // second time.
    Ticks(6);
    EXPECT_EQ(ring.index, 5000);
}

TEST_F(CloudFeedTest, RefillsTheTestCloudOnlyWhenItHasRunOut) {
    feed.TogglePointCloudSim.TurnOn();
    // The test cloud has 102,400 points, exactly 100 ticks of 1024. The refill waits for the next
    // tick, which also moves the first share.
    Ticks(100);
    EXPECT_EQ(feed.cloudReader.Count(), 0);
    Ticks();
    EXPECT_EQ(feed.cloudReader.Count(), 102'400 - 1024);

    feed.Reset();
    EXPECT_EQ(feed.cloudReader.Count(), 0);
    EXPECT_EQ(ring.index, 0);
}

} // namespace
} // namespace Quorvel::Render3D
