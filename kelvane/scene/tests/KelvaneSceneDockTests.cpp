/*
 * Checks how falling flakes become snow on the Dock and what happens to that snow later. The tests
 * take a single flake from a shower that has ended, place the Dock's top relative to the flake's
 * y, which decreases as it falls, and advance in steps of 0.1 s. A flake lands when it starts a
 * step above the surface and ends it below, so the Dock has to be placed before the step that is
 * meant to cross it.
 */
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/tests/SceneTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kelvane {
namespace {

using testing::advanceUntil;
using testing::SceneSimulation;

TEST_F(SceneSimulation, AFlakeCrossingTheDockBetweenStepsLands) {
    const Flake flake = firstFlakeOfEndedShower();
    // It falls 6.65 points in a step of 0.1 s and so ends 5.65 points below the surface.
    scene.setDock(dockWithTopAt(flake.y - 1));
    scene.advance(0.1);
    EXPECT_TRUE(scene.flakes().empty());
    EXPECT_EQ(scene.dockSnow().columnCount(), 3);
    EXPECT_TRUE(scene.hasDockSnow());
    EXPECT_TRUE(scene.hasVisibleSnow());
}

TEST_F(SceneSimulation, AFlakeBelowOrFarAboveTheDockDoesNotLand) {
    const Flake flake = firstFlakeOfEndedShower();
    scene.setDock(dockWithTopAt(flake.y + 1));
    scene.advance(0.1);
    EXPECT_EQ(scene.flakes().size(), 1u) << "it started below the surface";
    EXPECT_TRUE(scene.dockSnow().isEmpty());
    // Uses the flake's position after the first step. Falling about 6.65 points a step, it is
    // still 3.35 above the surface after one step and 3.3 below it after two.
    scene.setDock(dockWithTopAt(scene.flakes().front().y - 10));
    scene.advance(0.1);
    EXPECT_EQ(scene.flakes().size(), 1u) << "not there yet";
    scene.advance(0.1);
    EXPECT_TRUE(scene.flakes().empty()) << "the next step crosses";
    EXPECT_FALSE(scene.dockSnow().isEmpty());
}

TEST_F(SceneSimulation, SnowOutsideTheDocksRangeIsNotVisible) {
    const Flake flake = firstFlakeOfEndedShower();
    scene.setDock(dockWithTopAt(flake.y - 1));
    scene.advance(0.1);
    ASSERT_TRUE(scene.hasVisibleSnow());
    scene.setDock({2000, 0, 300, 60}); // re-measured elsewhere: the columns stay put
    EXPECT_TRUE(scene.hasDockSnow());
    EXPECT_FALSE(scene.hasVisibleSnow());
    scene.setDock({});
    EXPECT_FALSE(scene.hasVisibleSnow());
}

TEST_F(SceneSimulation, UnretainedDockSnowMeltsAfterTheShower) {
    scene.setOptions({0.7, 0.7, 0.65, 0.25, false});
    const Flake flake = firstFlakeOfEndedShower();
    scene.setDock(dockWithTopAt(flake.y - 1));
    scene.advance(0.1);
    ASSERT_TRUE(scene.hasDockSnow());
    const double landed = scene.elapsed();
    // The deepest column holds 0.16 and loses 1/35 a second from the landing step on, so it
    // is gone 5.5 s after that step.
    ASSERT_TRUE(advanceUntil(scene, 0.1, 100, [&] { return scene.elapsed() >= landed + 5.3; }));
    EXPECT_TRUE(scene.hasDockSnow());
    EXPECT_TRUE(scene.isActive()) << "melting snow keeps the scene running";
    ASSERT_TRUE(advanceUntil(scene, 0.1, 100, [&] { return scene.elapsed() >= landed + 5.6; }));
    EXPECT_FALSE(scene.hasDockSnow());
}

TEST_F(SceneSimulation, RetainedDockSnowStaysAndDoesNotKeepTheSceneActive) {
    const Flake flake = firstFlakeOfEndedShower();
    scene.setDock(dockWithTopAt(flake.y - 1));
    ASSERT_TRUE(advanceUntil(scene, 0.1, 20000, [this] { return !scene.isActive(); }));
    EXPECT_TRUE(scene.clouds().empty());
    EXPECT_TRUE(scene.hasDockSnow());
    // The two outer columns hold just 0.04 and would be the first to go if any melting took place.
    EXPECT_EQ(scene.dockSnow().columnCount(), 3) << "nothing melted";
}

} // namespace
} // namespace kelvane
