/*
 * Draws a line that grows point by point and compares it with one that is given all its points at
 * once. A drawn line is a list of pieces, each with its own row of points; Joined puts these
 * together so that both lines can be compared however they are split.
 */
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

Engine::GpuData PointsOf(const Engine::DrawCall& piece) {
    return std::get<Engine::TexelRow>(piece.shading.values["_Points"]).texels;
}

/// The points that the shader is given, without the one that each piece repeats from the last, and the segments that
/// it is asked to draw.
std::pair<std::vector<QVector4D>, std::size_t> Joined(const DrawList& list) {
    std::vector<QVector4D> points;
    std::size_t vertices = 0;
    for (const Engine::DrawCall& piece : list) {
        const auto items = PointsOf(piece).Items<QVector4D>();
        points.insert(points.end(), items.begin() + (points.empty() ? 0 : 1), items.end());
        vertices += piece.geometry.count;
    }
    // Six vertices, two triangles, make one segment.
    return {points, vertices / 6};
}

TEST_F(LineRendererTest, ALineThatGrowsRebuildsOnlyItsEnd) {
    auto& grown = scene.Create<LineRenderer>("Grown");
    DrawList earlier;
    for (int k = 0; k < 2000; ++k) {
        grown.AddPosition(QVector3D(static_cast<float>(k), static_cast<float>(k * k % 7), 0));
        // Skips every third draw, so that a draw finds sometimes one new point and sometimes two.
        if (k % 3 != 0)
            Drawn(grown);
        if (k == 1000)
            earlier = Drawn(grown);
    }
    auto& whole = scene.Create<LineRenderer>("Whole");
    whole.SetPositions(grown.Positions());

    const auto [points, segments] = Joined(Drawn(grown));
    EXPECT_EQ(points.size(), 2000U);
    EXPECT_EQ(segments, 1999U);
    EXPECT_TRUE(Joined(Drawn(grown)) == Joined(Drawn(whole)));
    // The first piece still equals the one drawn at 1001 points, so later growth didn't change it.
    EXPECT_TRUE(PointsOf(Drawn(grown).front()) == PointsOf(earlier.front()));
}

} // namespace
