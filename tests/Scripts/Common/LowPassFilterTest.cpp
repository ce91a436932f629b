/*
 * Checks that the filter starts at zero and moves by the clamped alpha: 0.25 takes it to 2, then 2
 * + 0.25 * 6 = 3.5.
 */
#include "Scripts/Common/LowPassFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(LowPassFilterTest, RisesFromZeroAtTheClampedRate) {
    const struct { float alpha, first, second; } cases[] = {{0.25F, 2, 3.5F}, {1.5F, 8, 8}, {-1, 0, 0}};
    for (const auto& [alpha, first, second] : cases) {
        Quorvel::Common::LowPassFilter filter(alpha);
        EXPECT_EQ(filter.Filter(8), first) << alpha;
        EXPECT_EQ(filter.Filter(8), second) << alpha;
    }
}

} // namespace
