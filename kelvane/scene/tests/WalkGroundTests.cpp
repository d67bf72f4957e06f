/*
 * Checks the height of the ground under the walker, which is a sine hill for ordinary pictures and
 * a route of fixed points for panoramas. The aspect decides which of the two applies.
 */
#include "kelvane/scene/WalkGround.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace kelvane {
namespace {

TEST(WalkGround, GentleHillOutsideThePanoramaAspects) {
    struct Case {
        double x;
        double aspect;
        double height;
    };
    // The hill is 0.075 + 0.028 * sin(pi * x) with x held to 0..1. Without the hold, x = 1.5 would
    // give 0.047 instead of 0.075.
    const Case cases[] = {
        {-0.5, 16.0 / 9, 0.075},
        {0, 16.0 / 9, 0.075},
        {0.5, 16.0 / 9, 0.075 + 0.028},
        {0.25, 1.6, 0.075 + 0.028 * std::sin(std::numbers::pi / 4)},
        {1.5, 16.0 / 9, 0.075 + 0.028 * std::sin(std::numbers::pi)}, // held at the right edge
        {0.5, 2.5, 0.075 + 0.028},                                   // too wide for the route
        {0.5, 2.31, 0.075 + 0.028},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(kelvaneGround(test.x, test.aspect), test.height, 1e-12)
            << test.x << " at " << test.aspect;
    }
}

TEST(WalkGround, PanoramasFollowTheRouteSmoothly) {
    const double aspect = 7.0 / 3;
    EXPECT_TRUE(isPanoramaGroundAspect(2.32));
    EXPECT_TRUE(isPanoramaGroundAspect(2.4));
    EXPECT_FALSE(isPanoramaGroundAspect(2.41));
    for (const core::Point& point : panoramaRoute) {
        EXPECT_NEAR(kelvaneGround(point.x, aspect), point.y, 1e-12) << point.x;
    }
    EXPECT_EQ(kelvaneGround(-0.2, aspect), 0.031);
    EXPECT_EQ(kelvaneGround(1.3, aspect), 0.02);
    // Halfway between two points the smoothstep gives the mean; a quarter in, 5/32 of the rise.
    EXPECT_NEAR(kelvaneGround(0.05, aspect), (0.031 + 0.043) / 2, 1e-12);
    // Smoothstep at t = 0.25 is 3/16 - 2/64 = 0.15625, so the height is about 0.1348.
    EXPECT_NEAR(kelvaneGround(0.4625, 43.0 / 18), 0.129 + 0.15625 * (0.166 - 0.129), 1e-12);
}

} // namespace
} // namespace kelvane
