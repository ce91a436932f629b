/*
 * Checks a colour ramp of any length, assembled from several gradients, by sampling it at, between
 * and beyond its entries.
 */
#include "framework/Geometry/GradientArrayModel.h"

#include "tests/support/Printers.h"

namespace {

using Dunmoral::Data::GradientArrayModel;

TEST(GradientArrayModelTest, EvaluatesRampsOfEveryLength) {
    const auto ramp = GradientArrayModel::GetDefaultRamp();
    const struct {
        std::size_t colors;
        float time;
        const char* expected;
    } cases[] = {
        {17, -3, "#5a068a"},         {17, std::nanf(""), "#5a068a"},
        {17, 1.5F / 16, "#2102d5"},  {17, 7.0F / 16, "#00ff61"},
        {17, 11.0F / 16, "#fffb00"}, {17, 0.875F + 0.125F / 7, "#ca0c07"}, // The short last gradient.
        {17, 5, "#9e160c"},          {8, 1, "#00ff61"},                    // A gradient of no width.
        {1, 0.5F, "#5a068a"},        {0, 0.5F, "#ffffff"},
    };
    for (const auto& [colors, time, expected] : cases)
        EXPECT_EQ(GradientArrayModel(std::span(ramp).first(colors)).Evaluate(time).name(), expected) << time;

    EXPECT_EQ(GradientArrayModel(QList<QColor>{Qt::transparent}).Evaluate(0).alpha(), 255);
}

} // namespace
