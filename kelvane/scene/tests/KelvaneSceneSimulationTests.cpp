/*
 * Checks how a KelvaneScene changes as time is advanced, comparing clouds, flakes, wind and walk
 * steps with values worked out from the scene's formulas. Most tests follow the same path: start()
 * places clouds left of the view, repeated advance() calls carry them in, a visible cloud gathers
 * emission, and each whole unit of it becomes one falling flake. Y grows upward, so flakes lose
 * height as they fall. The fixture's scene is 1500 × 1000 points; tests that need another size,
 * random source or texture build their own.
 */
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/scene/tests/SceneTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kelvane {
namespace {

using testing::advanceUntil;
using testing::DisplayRecorder;
using testing::MiddleRandomSource;
using testing::opaqueCloudTexture;
using testing::RecordingWalk;
using testing::SceneSimulation;
using testing::SizedPicture;

// One frame at 60 per second, so 600 steps are 10 s of scene time. Tests that cross whole showers
// use coarser steps of 0.1 s.
constexpr double frameStep = 1.0 / 60;

TEST_F(SceneSimulation, StartCreatesTheThreeCloudsLeftOfTheView) {
    scene.start(Precipitation::snow, 40, ShowerLength::untilDeadline);
    // A cloud's leading edge is its right edge, so entering at -2 keeps the whole cloud out of
    // view.
    const double entry = -2;
    // The two smaller clouds trail the big one by 9% and 20% of the view width, which puts the
    // leading edges at -137, -302 and -2. The last field is the gathered emission, 0 at the start.
    const Cloud expected[] = {
        {entry - 0.09 * 1500, 0.45, 0.075, 1.17, 0.7, 0.11, 0},
        {entry - 0.2 * 1500, 0.3, -0.06, 0.92, 0.62, 0.08, 0},
        {entry, 1.0, 0, 1.0, 1.0, 0.81, 0},
    };
    ASSERT_EQ(scene.clouds().size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(scene.clouds()[index], expected[index]) << index;
        EXPECT_LE(scene.cloudFrame(scene.clouds()[index]).maxX(), 0) << index;
    }
    EXPECT_EQ(scene.deadline(), 40);
    EXPECT_TRUE(scene.snowfall());
    EXPECT_FALSE(scene.continuous());
    EXPECT_TRUE(scene.isActive());
}

TEST_F(SceneSimulation, CloudFrameFollowsSizeAltitudeAndTheSun) {
    // Base width min(max(1500 × 0.6, 140), 1400) = 900; the big cloud is 900 × 300.
    const Cloud big{1000, 1.0, 0, 1.0, 1.0, 0.81, 0};
    // At time 0 the wobble's phase is 3 × the cloud's size: sin(3.0) for size 1.0 here, sin(1.5)
    // for the half-size cloud below.
    const double wobble = 2 * std::sin(3.0);
    EXPECT_EQ(scene.cloudFrame(big), core::Rect(100, 860 - 150 + wobble, 900, 300));
    // The third field shifts the centre by a share of the view height: 860 + 0.05 × 1000 = 910.
    // Half the size gives a height of 150, hence the 75 subtracted from the centre.
    const Cloud high{1000, 0.5, 0.05, 1.0, 1.0, 0, 0};
    EXPECT_NEAR(scene.cloudFrame(high).minY(), 910 - 75 + 2 * std::sin(1.5), 1e-9);
    // While the sun is shaded the clouds fly at its height, within 0.67…0.93.
    scene.setShadeSun(true);
    // This sun is lower than the clouds may fly, so the clamp lifts their centre to 0.67 × 1000 =
    // 670.
    scene.setSun({0.5, 0.5});
    EXPECT_NEAR(scene.cloudFrame(big).minY(), 670 - 150 + wobble, 1e-9);
    // A background's own sun decides: 16:9 on 1500 × 1000 puts it at y 0.5 + 0.41 × 0.5625.
    scene.setBackground(std::make_shared<SizedPicture>(core::Size{1600, 900}));
    const double sunY = kelvaneSunPosition({1600, 900}, {1500, 1000}).y;
    EXPECT_NEAR(scene.cloudFrame(big).minY(), 1000 * std::clamp(sunY, 0.67, 0.93) - 150 + wobble,
                1e-9);
    // Wide, low views limit the base width to 1.4 × their height.
    KelvaneScene strip(core::Rect(0, 0, 3000, 100), std::make_shared<MiddleRandomSource>());
    EXPECT_NEAR(strip.cloudFrame(big).width(), 140, 1e-9);
}

TEST_F(SceneSimulation, NoSnowUntilACloudReachesIntoTheView) {
    scene.start(Precipitation::snow, 40, ShowerLength::untilDeadline);
    // The limit of 3000 frames, 50 s, only keeps a failing test from looping forever. The check
    // sits before advance(), so the clouds' positions and their emission come from the same step.
    for (int step = 0; step < 3000 && scene.flakes().empty(); ++step) {
        if (!anyCloudInView()) {
            for (const Cloud& cloud : scene.clouds()) {
                EXPECT_EQ(cloud.emission, 0) << "off-screen clouds gather nothing";
            }
        }
        scene.advance(frameStep);
    }
    ASSERT_FALSE(scene.flakes().empty());
    EXPECT_TRUE(anyCloudInView());
}

TEST_F(SceneSimulation, ASecondStartKeepsTheClouds) {
    scene.start(Precipitation::snow, 40, ShowerLength::untilDeadline);
    // Ten seconds of running moves the clouds and the clock away from their starting values;
    // otherwise a restart that placed the clouds anew could go unnoticed.
    for (int step = 0; step < 600; ++step) {
        scene.advance(frameStep);
    }
    const std::vector<Cloud> clouds = scene.clouds();
    const double elapsed = scene.elapsed();
    scene.start(Precipitation::cloudsOnly, 5, ShowerLength::continuous);
    EXPECT_EQ(scene.clouds(), clouds);
    EXPECT_FALSE(scene.snowfall());
    EXPECT_TRUE(scene.continuous());
    // The deadline is counted from the moment of the call, not from the first start.
    EXPECT_EQ(scene.deadline(), elapsed + 5);
}

// Measures the emission of the big cloud, the third one, over one second. The rate is a base set
// by intensity (15 at 0, 105 at 0.5) × view width / 1500 × the cloud's share of 0.81. For the
// 3000-point view that is 105 × 2 × 0.81 = 170.1 flakes per second.
TEST(SceneEmission, AWhollyVisibleCloudEmitsAtTheStatedRate) {
    struct Case {
        double width;
        double intensity;
        double flakesPerSecond;
    };
    const Case cases[] = {
        {1500, 0, 12.15},
        {600, 0, 15 * 0.55 * 0.81}, // narrow views emit as if 825 points wide
        {3000, 0.5, 105 * 2 * 0.81},
    };
    for (const Case& test : cases) {
        KelvaneScene scene(core::Rect(0, 0, test.width, 1000),
                           std::make_shared<core::SeededRandomSource>(7));
        WeatherOptions options;
        options.intensity = test.intensity;
        scene.setOptions(options);
        scene.start(Precipitation::snow, 1000, ShowerLength::untilDeadline);
        const auto inView = [&] {
            const core::Rect frame = scene.cloudFrame(scene.clouds()[2]);
            // The 50 points left free on the right let the cloud drift on for the measured second
            // and still be wholly in view, which is checked again after the loop.
            return frame.minX() >= 0 && frame.maxX() <= test.width - 50;
        };
        ASSERT_TRUE(advanceUntil(scene, 0.1, 10000, inView)) << test.width;
        // The step must stay this short for the counting below: even the fastest case gains only
        // 170.1 × 0.001 ≈ 0.17 of a flake per step.
        const double step = 0.001;
        double gained = 0;
        int flakesEmitted = 0;
        for (int count = 0; count < 1000; ++count) {
            const double before = scene.clouds()[2].emission;
            scene.advance(step);
            const double after = scene.clouds()[2].emission;
            // A step gains less than one flake, so a drop means exactly one emission.
            const int emitted = after < before ? 1 : 0;
            flakesEmitted += emitted;
            // An emission takes one whole unit off the cloud, so adding it back gives the true
            // gain: from 0.95 to 0.12 is -0.83 + 1 = 0.17.
            gained += after - before + emitted;
        }
        ASSERT_TRUE(inView()) << test.width;
        EXPECT_NEAR(gained, test.flakesPerSecond, 1e-6) << test.width;
        // The cloud starts the second with an unknown fraction already gathered, so the whole
        // flakes may differ from the rate by up to one.
        EXPECT_NEAR(flakesEmitted, test.flakesPerSecond, 1.0) << test.width;
    }
}

// Finds the first flake of a shower and traces it back to the cloud it fell from. The underside is
// a share of the cloud's height measured from its bottom: with 0.22 a cloud 300 points high
// releases flakes 66 points above its lower edge.
TEST_F(SceneSimulation, FlakesStartOnTheCloudUnderside) {
    struct Case {
        std::shared_ptr<const CloudTexture> texture;
        double underside;
    };
    const Case cases[] = {
        {nullptr, 0.22},           // no texture: the fallback height
        {opaqueCloudTexture(), 0}, // opaque to the bottom row
    };
    for (const Case& test : cases) {
        KelvaneScene sky(core::Rect(0, 0, 1500, 1000), std::make_shared<MiddleRandomSource>());
        sky.setCloudTexture(test.texture);
        sky.start(Precipitation::snow, 1000, ShowerLength::untilDeadline);
        const double step = 0.01;
        ASSERT_TRUE(advanceUntil(sky, step, 100000, [&] { return !sky.flakes().empty(); }));
        const Flake& flake = sky.flakes().front();
        // The flake has already fallen for the step that emitted it, so one step of fall is added
        // back: 0.01 × 66.5 = 0.665 points.
        const double startY = flake.y + step * flake.speed;
        const bool onSomeUnderside = std::ranges::any_of(sky.clouds(), [&](const Cloud& cloud) {
            const core::Rect frame = sky.cloudFrame(cloud);
            return std::abs(startY - (frame.minY() + test.underside * frame.height())) < 1e-9 &&
                   flake.x > frame.minX() && flake.x < frame.maxX();
        });
        EXPECT_TRUE(onSomeUnderside) << test.underside;
        // Exact values can be expected because this random source, unlike a seeded one, gives
        // middle draws.
        EXPECT_DOUBLE_EQ(flake.size, 3.1);
        EXPECT_DOUBLE_EQ(flake.speed, 66.5);
        EXPECT_DOUBLE_EQ(flake.phase, 3.14);
        EXPECT_TRUE(flake.crystal);
    }
}

TEST_F(SceneSimulation, CloudsWrapWhileTheShowerRuns) {
    // A continuous shower runs on past its deadline, here already reached at the start.
    scene.start(Precipitation::snow, 0, ShowerLength::continuous);
    double previous = scene.clouds().front().leadingEdge;
    bool wrapped = false;
    for (int step = 0; step < 20000 && !wrapped; ++step) {
        scene.advance(0.1);
        const Cloud& cloud = scene.clouds().front();
        // Clouds only move right, so a smaller leading edge can only mean a wrap. The loop ends on
        // that very step, before the cloud moves on from its entry point.
        wrapped = cloud.leadingEdge < previous;
        previous = cloud.leadingEdge;
    }
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(scene.clouds().front().leadingEdge, -2);
    // The fraction of a flake gathered during the last crossing is not carried into the next one.
    EXPECT_EQ(scene.clouds().front().emission, 0);
    EXPECT_EQ(scene.clouds().size(), 3u);
}

TEST_F(SceneSimulation, AfterTheDeadlineCloudsDriftOffAndTheSceneFallsIdle) {
    scene.start(Precipitation::snow, 60, ShowerLength::untilDeadline);
    ASSERT_TRUE(advanceUntil(scene, 0.1, 1000, [this] { return scene.elapsed() >= 60; }));
    const std::vector<Cloud> atDeadline = scene.clouds();
    // Without emission flakes can only disappear, so the count must never rise from one step to
    // the next.
    std::size_t flakeCount = scene.flakes().size();
    while (scene.isActive() && scene.elapsed() < 1000) {
        scene.advance(0.1);
        EXPECT_LE(scene.flakes().size(), flakeCount) << "nothing is emitted after the deadline";
        flakeCount = scene.flakes().size();
        for (const Cloud& cloud : scene.clouds()) {
            EXPECT_GE(scene.cloudFrame(cloud).maxX(), 0) << "no cloud re-enters";
            // The three clouds differ in size; each keeps its unspent fraction of a flake.
            const auto before = std::ranges::find(atDeadline, cloud.size, &Cloud::size);
            ASSERT_NE(before, atDeadline.end());
            EXPECT_EQ(cloud.emission, before->emission);
        }
    }
    EXPECT_FALSE(scene.isActive());
    EXPECT_TRUE(scene.clouds().empty());
    EXPECT_TRUE(scene.flakes().empty());
    EXPECT_EQ(scene.shade(), 0);
}

TEST_F(SceneSimulation, StopClearsEverythingButKeepsTheClock) {
    scene.setOptions({0.7, 0.7, 1.0, 0.25, true});
    scene.setCloudTexture(opaqueCloudTexture());
    scene.setShadeSun(true);
    const Flake flake = firstFlakeOfEndedShower();
    // With the Dock's top one point below the flake, the next step lands it there and leaves the
    // Dock snow that stop() has to clear.
    scene.setDock(dockWithTopAt(flake.y - 1));
    scene.advance(0.1);
    ASSERT_TRUE(scene.hasDockSnow());
    // A new continuous shower gives stop() clouds and a continuous flag to reset as well.
    scene.start(Precipitation::snow, 100, ShowerLength::continuous);
    const double elapsed = scene.elapsed();
    // Recording begins after the setup, so the single region expected below comes from stop()
    // alone.
    DisplayRecorder recorder(scene);
    scene.stop();
    EXPECT_FALSE(scene.isActive());
    EXPECT_FALSE(scene.hasDockSnow());
    EXPECT_TRUE(scene.clouds().empty());
    EXPECT_TRUE(scene.flakes().empty());
    EXPECT_EQ(scene.shade(), 0);
    EXPECT_EQ(scene.wind(), 0);
    EXPECT_EQ(scene.cloudTravel(), 0);
    // Moving the deadline to the present ends the shower without turning back the clock.
    EXPECT_EQ(scene.deadline(), elapsed);
    EXPECT_EQ(scene.elapsed(), elapsed);
    EXPECT_TRUE(scene.snowfall());
    EXPECT_FALSE(scene.continuous());
    EXPECT_EQ(recorder.regions, std::vector<core::Rect>{scene.bounds()});
}

TEST_F(SceneSimulation, FlakesLeavingTheViewByMoreThanEightPointsAreDropped) {
    // A strong wind blows the slow flakes out to the right; the fast ones reach the bottom.
    KelvaneScene sky(core::Rect(0, 0, 1500, 1000), std::make_shared<core::SeededRandomSource>(3));
    sky.setOptions({0.7, 0.7, 1.0, 1.0, true});
    sky.start(Precipitation::snow, 0, ShowerLength::continuous);
    double rightmost = 0;
    // Starting far above the view makes the last check fail if no flake ever appears.
    double lowest = 1e9;
    for (int step = 0; step < 3000; ++step) {
        sky.advance(frameStep);
        for (const Flake& flake : sky.flakes()) {
            rightmost = std::max(rightmost, flake.x);
            lowest = std::min(lowest, flake.y);
        }
    }
    EXPECT_GT(rightmost, 1400);
    EXPECT_LT(rightmost, 1508);
    EXPECT_GT(lowest, -8);
    EXPECT_LT(lowest, 0);
}

TEST_F(SceneSimulation, WindAndCloudTravelApproachTheirTargets) {
    scene.start(Precipitation::snow, 0, ShowerLength::continuous);
    scene.advance(0.1);
    // The sine already uses the time after the step: 0.4 × 0.1 = 0.04. A step of 0.1 s closes 6%
    // of the gap to the wind's target and 18% of the gap for cloud travel, so from 0 the wind
    // reaches about 0.06 × 26.3 = 1.58.
    const double wind = 0.25 * (104 + 30 * std::sin(0.04));
    EXPECT_NEAR(scene.wind(), 0.06 * wind, 1e-12);
    EXPECT_NEAR(scene.cloudTravel(), 0.18 * (0.25 * 0.041 + 0.004) * 1500, 1e-12);
    // At 1.8 of the gap per second, 2 s would give 3.6; the share is limited to 1, so the value
    // lands on its target instead of overshooting.
    scene.advance(2); // a long step closes the whole gap
    EXPECT_NEAR(scene.cloudTravel(), (0.25 * 0.041 + 0.004) * 1500, 1e-12);
}

TEST_F(SceneSimulation, WalkIsAdvancedWithThePicturesAspectAndSnowCover) {
    auto walk = std::make_shared<RecordingWalk>();
    scene.setWalk(walk);
    scene.advance(0.1);
    EXPECT_TRUE(walk->steps.empty()) << "no picture to walk on";
    scene.setDesktopImageSize(core::Size{1600, 900});
    scene.advance(0.1);
    ASSERT_EQ(walk->steps.size(), 1u);
    EXPECT_EQ(walk->steps[0].seconds, 0.1);
    EXPECT_DOUBLE_EQ(walk->steps[0].aspect, 16.0 / 9);
    EXPECT_EQ(walk->steps[0].covering, 0);
    scene.start(Precipitation::snow, 0, ShowerLength::continuous);
    ASSERT_TRUE(advanceUntil(scene, 0.1, 10000, [this] { return !scene.flakes().empty(); }));
    // One more step, so that the walk is advanced with flakes already in the air. Its covering is
    // then 0.9 / 60 = 0.015 per second, which fills a print in about 67 s.
    scene.advance(0.1);
    EXPECT_DOUBLE_EQ(walk->steps.back().covering, (0.65 + 0.25) / 60);
    scene.setDesktopImageSize(core::Size{1600, 0});
    const std::size_t steps = walk->steps.size();
    scene.advance(0.1);
    EXPECT_EQ(walk->steps.size(), steps) << "a picture without height has no aspect";
}

TEST_F(SceneSimulation, InvalidStepsAreIgnored) {
    scene.start(Precipitation::snow, 10, ShowerLength::untilDeadline);
    // A single NaN or infinite step added to the clock would spoil every later position, so such
    // steps must leave the time at 0.
    for (const double step : {-0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
        scene.advance(step);
        EXPECT_EQ(scene.elapsed(), 0) << step;
    }
}

} // namespace
} // namespace kelvane
