#include "engine/drawing/LineRenderer.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Engine::DrawList;
using Engine::LineRenderer;

struct LineRendererTest : testing::Test, Testing::TestRuntime {};

DrawList Drawn(LineRenderer& line) {
    DrawList list;
    line.Draw(list);
    return list;
}

/// Each vertex's position and direction, without the vertices that one piece repeats from the last.
std::vector<QVector3D> Joined(const DrawList& list) {
    std::vector<QVector3D> joined;
    for (const Engine::DrawCall& piece : list) {
        for (std::size_t k = joined.empty() ? 0 : 2; k < piece.geometry.count; ++k) {
            joined.push_back(piece.geometry.positions.Items<QVector3D>()[k]);
            joined.push_back(piece.geometry.normals.Items<QVector3D>()[k]);
        }
    }
    return joined;
}

TEST_F(LineRendererTest, ALineThatGrowsRebuildsOnlyItsEnd) {
    auto& grown = scene.Create<LineRenderer>("Grown");
    DrawList earlier;
    for (int k = 0; k < 2000; ++k) {
        grown.AddPosition(QVector3D(static_cast<float>(k), static_cast<float>(k * k % 7), 0));
        if (k % 3 != 0)
            Drawn(grown);
        if (k == 1000)
            earlier = Drawn(grown);
    }
    auto& whole = scene.Create<LineRenderer>("Whole");
    whole.SetPositions(grown.Positions());

    EXPECT_EQ(Joined(Drawn(grown)).size(), 4 * 2000U);
    EXPECT_TRUE(Joined(Drawn(grown)) == Joined(Drawn(whole)));
    EXPECT_TRUE(Drawn(grown).front().geometry == earlier.front().geometry);
}

} // namespace
