/*
 * Checks the table of flake colours, in which opacity rises from one end to the other, and the
 * mapping from a flake's size to an index into it.
 */
#include "kelvane/scene/FlakeColours.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(FlakeColours, RampRisesFromHalfToNineTenthsOpaque) {
    const auto& ramp = flakeColourRamp();
    EXPECT_EQ(ramp.front(), (core::Colour{0.92, 0.97, 1.0, 0.5}));
    EXPECT_DOUBLE_EQ(ramp.back().alpha, 0.9);
    EXPECT_DOUBLE_EQ(ramp[3].alpha, 0.5 + 0.4 * 3 / 15);
}

TEST(FlakeColours, IndexFromSize) {
    struct Case {
        double size;
        int index;
    };
    // Sizes beyond either end are clamped, 40 to 15 and -10 to 0, which keeps the index inside the
    // table.
    const Case cases[] = {
        {0, 0}, {1.2, 1}, {3.0, 6}, {5.0, 13}, {5.76, 15}, {40, 15}, {-10, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(flakeColourIndex(test.size), test.index) << test.size;
    }
}

} // namespace
} // namespace kelvane
