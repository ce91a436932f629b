#include "engine/drawing/MeshRenderer.h"
#include "framework/Geometry/SinglePipelineCreater.h"
#include "tests/support/Raises.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Dunmoral::Geometry::SinglePipelineCreater;
using Testing::IsNear;
using Line = std::vector<QVector3D>;

const Line Corner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

struct PipeMeshTest : testing::Test, Testing::TestRuntime {};

TEST_F(PipeMeshTest, ACornerBecomesAnArcOfFiveRings) {
    const auto rings = SetPipePoint(Corner, 2);
    ASSERT_EQ(rings.size(), 7U);
    for (std::size_t i = 0; i < 5; ++i) {
        const float angle = qDegreesToRadians(22.5F * static_cast<float>(i));
        EXPECT_THAT(rings[i + 1].Location, IsNear(QVector3D(8 + 2 * std::sin(angle), 2 - 2 * std::cos(angle), 0)));
        EXPECT_THAT(rings[i + 1].Direction, IsNear(QVector3D(std::cos(angle), std::sin(angle), 0)));
    }
}

TEST_F(PipeMeshTest, TheTubeFollowsItsRingsAndFacesOutwards) {
    const auto material = std::make_shared<Engine::Material>();
    const Engine::SceneObject& pipe = CreatePipeLine(Corner, material, 8, 0.5F, 2);
    EXPECT_EQ(pipe.GetComponent<Engine::MeshRenderer>()->sharedMaterial, material);

    const Engine::Mesh& mesh = *pipe.GetComponent<Engine::MeshFilter>()->mesh;
    ASSERT_EQ(mesh.Vertices().size(), 56U);
    const auto indices = mesh.Indices();
    ASSERT_EQ(indices.size(), 288U);
    EXPECT_THAT(std::span(indices).subspan(42, 6), testing::ElementsAre(7, 0, 8, 7, 8, 15));
    EXPECT_THAT(mesh.GetBounds().Max(), IsNear(QVector3D(10.5F, 10, 0.5F)));
    EXPECT_NEAR(mesh.UV().back().x(), std::sin(qDegreesToRadians(22.5F)), 1e-4F);
    EXPECT_NEAR(mesh.UV().back().y(), 16 + 16 * std::sin(qDegreesToRadians(11.25F)), 1e-4F);

    const auto rings = SetPipePoint(Corner, 2);
    for (std::size_t i = 0; i < 56; ++i)
        EXPECT_GT(QVector3D::dotProduct(mesh.Normals()[i], mesh.Vertices()[i] - rings[i / 8].Location), 0.45F);
}

TEST_F(PipeMeshTest, AStraightOrBarelyBentLineKeepsItsRingsSquareToIt) {
    for (const float rise : {0.0F, 0.001F, 0.03F, 0.1F}) {
        const Line line{{90, 50, 0}, {100, 50, 0}, {110, 50 + rise, 0}};
        for (const auto& ring : SetPipePoint(line, 0.05F)) {
            EXPECT_GT(ring.Direction.normalized().x(), 0.999F) << rise;
            EXPECT_NEAR(ring.Location.y(), 50, 0.11F) << rise;
        }
    }
}

TEST_F(PipeMeshTest, SectionPointsLieWholeDegreesApartWhileThatIsPossible) {
    const auto degrees = [](const QVector3D& point) { return qRadiansToDegrees(std::atan2(point.y(), point.x())); };
    EXPECT_NEAR(degrees(CircularSection(7, 1).back()), 306 - 360, 1e-3F);
    EXPECT_NEAR(degrees(CircularSection(720, 1).back()), -0.5F, 1e-3F);
}

TEST_F(PipeMeshTest, TooFewPointsRaiseAnErrorAndLeaveNoObject) {
    EXPECT_RAISES(CreatePipeLine(Line(1), nullptr, 8, 1, 1), "A pipe needs at least two points.");
    EXPECT_RAISES(CreatePipeLine(Corner, nullptr, 2, 1, 1), "A pipe's cross-section needs at least three points.");
    EXPECT_TRUE(scene.Objects().empty());
}

} // namespace
