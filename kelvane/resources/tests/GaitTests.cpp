#include "kelvane/resources/Gait.h"

#include <cmath>
#include <gtest/gtest.h>

namespace resources {
namespace {

struct GaitCase {
    const char* name;
    FootCycle cycle;
};

// A boot that lifts as its print is made, and a paw printed in the middle of its stance.
const GaitCase gaitCases[] = {
    {"print at lift-off", {-7.67, 0, -0.6, 0.6, 25, 2.8, 0}},
    {"print mid-stance", {63.3, 0.5, -0.25, 0.5, 28.7, 4.2, 1.2}},
};

class GaitCycle : public ::testing::TestWithParam<GaitCase> {};

TEST_P(GaitCycle, PlantedFootStaysOnItsPrint) {
    const FootCycle& cycle = GetParam().cycle;
    // The body moves strideLength per cycle, so a planted foot's ground position is
    // body + offset; it must be the print's position throughout the stance.
    const double print = cycle.printPhase * cycle.strideLength + cycle.printOffset;
    for (int step = 1; step < 50; ++step) {
        const double phase =
            cycle.printPhase + cycle.stanceBegin + cycle.stanceLength * step / 50.0;
        const core::Point foot = footPosition(cycle, phase);
        EXPECT_NEAR(phase * cycle.strideLength + foot.x, print, 1e-9) << phase;
        EXPECT_DOUBLE_EQ(foot.y, cycle.groundHeight);
    }
}

TEST_P(GaitCycle, SwingIsSmoothLiftedAndLoops) {
    const FootCycle& cycle = GetParam().cycle;
    const double liftOff = cycle.printPhase + cycle.stanceBegin + cycle.stanceLength;
    const double swing = 1 - cycle.stanceLength;
    const core::Point middle = footPosition(cycle, liftOff + swing / 2);
    EXPECT_NEAR(middle.y, cycle.groundHeight + cycle.liftHeight, 1e-9);
    double highest = 0;
    core::Point previous = footPosition(cycle, 0);
    for (int step = 1; step <= 400; ++step) {
        const core::Point foot = footPosition(cycle, step / 400.0);
        // No jumps anywhere, including across the end of the cycle.
        EXPECT_LT(std::hypot(foot.x - previous.x, foot.y - previous.y), cycle.strideLength / 40)
            << step;
        highest = std::max(highest, foot.y);
        previous = foot;
    }
    EXPECT_NEAR(highest, cycle.groundHeight + cycle.liftHeight, 1e-3);
    const core::Point start = footPosition(cycle, 0.25);
    const core::Point nextCycle = footPosition(cycle, 1.25);
    EXPECT_NEAR(start.x, nextCycle.x, 1e-9);
    EXPECT_NEAR(start.y, nextCycle.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Feet, GaitCycle, ::testing::ValuesIn(gaitCases),
                         [](const auto& parameter) {
                             std::string name = parameter.param.name;
                             std::erase(name, ' ');
                             std::erase(name, '-');
                             return name;
                         });

TEST(KneePosition, KeepsBothLimbLengthsAndBendsTheAskedWay) {
    const core::Point hip{0, 20};
    const core::Point foot{3, 2};
    for (const KneeBend bend : {KneeBend::forward, KneeBend::backward}) {
        const core::Point knee = kneePosition(hip, foot, 10, 10, bend);
        EXPECT_NEAR(std::hypot(knee.x - hip.x, knee.y - hip.y), 10, 1e-9);
        EXPECT_NEAR(std::hypot(knee.x - foot.x, knee.y - foot.y), 10, 1e-9);
        // Which side of the hip-foot line the knee lies on.
        const double side =
            (foot.x - hip.x) * (knee.y - hip.y) - (foot.y - hip.y) * (knee.x - hip.x);
        EXPECT_EQ(side > 0, bend == KneeBend::forward);
    }
    const core::Point stretched = kneePosition(hip, {0, -30}, 10, 10, KneeBend::forward);
    EXPECT_NEAR(stretched.x, 0, 1e-6);
    EXPECT_NEAR(stretched.y, 10, 1e-6);
}

} // namespace
} // namespace resources
