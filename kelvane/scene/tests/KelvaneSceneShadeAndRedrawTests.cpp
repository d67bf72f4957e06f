/*
 * Checks two results of advancing a scene: how strongly clouds shade the sun, and which part of
 * the view is asked to be repainted. The shade tests run showers to their end or for a fixed time
 * and look at shade() after each step. The redraw tests finish their setup, then attach a
 * DisplayRecorder and advance one frame, so that the recorded regions come from that frame and not
 * from the setters. An idle scene needs just the band where walkers can appear, a walk alone the
 * area around its travellers, and anything else the whole view.
 */
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/KelvaneWalk.h"
#include "kelvane/scene/tests/SceneTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kelvane {
namespace {

using testing::DisplayRecorder;
using testing::MiddleRandomSource;
using testing::opaqueCloudTexture;
using testing::SceneSimulation;
using testing::SizedPicture;

constexpr double frameStep = 1.0 / 60;

TEST_F(SceneSimulation, ShadeIsCappedAndFadesToExactlyZero) {
    struct Case {
        double density;
        double strongest;
    };
    // The strongest shade is 0.3 times the density, up to a limit of 0.2: 0.3 gives 0.09, while
    // 0.7 would give 0.21.
    const Case cases[] = {
        {0.7, 0.2}, // 0.21 capped
        {0.3, 0.09},
    };
    for (const Case& test : cases) {
        KelvaneScene sky(core::Rect(0, 0, 1500, 1000), std::make_shared<MiddleRandomSource>());
        sky.setCloudTexture(opaqueCloudTexture());
        sky.setShadeSun(true);
        sky.setOptions({0.7, test.density, 0.65, 0.25, true});
        sky.start(Precipitation::cloudsOnly, 100, ShowerLength::untilDeadline);
        double strongest = 0;
        // The step limit, 1000 s of scene time, keeps the loop finite if the scene never becomes
        // inactive; the check after the loop then fails.
        for (int step = 0; step < 20000 && sky.isActive(); ++step) {
            sky.advance(0.05);
            strongest = std::max(strongest, sky.shade());
            // The sun at (1380, 910) and the probes 12 points around it.
            const core::Rect sunArea(1367, 897, 26, 26);
            // The area reaches 13 points from the sun, one more than the probes, and whole cloud
            // frames are tested. The sun therefore counts as clear only when no probe can be under
            // a cloud.
            const bool sunClear = std::ranges::none_of(sky.clouds(), [&](const Cloud& cloud) {
                return sky.cloudFrame(cloud).intersects(sunArea);
            });
            if (sunClear) {
                // Nothing covers the sun: a faint remainder is cut off rather than fading on.
                EXPECT_TRUE(sky.shade() == 0 || sky.shade() >= 0.002) << sky.shade();
            }
            EXPECT_TRUE(sky.flakes().empty()) << "a clouds-only shower emits nothing";
        }
        EXPECT_LE(strongest, test.strongest + 1e-12) << test.density;
        // The lower bound makes sure that the clouds really covered the sun; without it, a scene
        // that never shaded would pass.
        EXPECT_GT(strongest, test.strongest - 0.005) << test.density;
        EXPECT_FALSE(sky.isActive());
        EXPECT_EQ(sky.shade(), 0.0);
    }
}

TEST_F(SceneSimulation, NoShadeWithoutTextureOrWithoutTheSunInThePicture) {
    struct Case {
        std::shared_ptr<const CloudTexture> texture;
        bool shadeSun;
    };
    // Each case removes one of the two conditions for shade and keeps the other.
    const Case cases[] = {{nullptr, true}, {opaqueCloudTexture(), false}};
    for (const Case& test : cases) {
        KelvaneScene sky(core::Rect(0, 0, 1500, 1000), std::make_shared<MiddleRandomSource>());
        sky.setCloudTexture(test.texture);
        sky.setShadeSun(test.shadeSun);
        sky.start(Precipitation::snow, 0, ShowerLength::continuous);
        bool snowed = false;
        for (int step = 0; step < 3000; ++step) {
            sky.advance(0.05);
            EXPECT_EQ(sky.shade(), 0);
            snowed = snowed || !sky.flakes().empty();
        }
        // Proves that the shower was running, so the zero shade is not just that of an idle scene.
        EXPECT_TRUE(snowed);
    }
}

TEST(SceneRedraw, AnIdleSceneRepaintsOnlyTheWalkBand) {
    struct Case {
        const char* name;
        core::Rect bounds;
        std::optional<core::Size> desktopImage;
        core::Rect region;
    };
    // The band is the lowest 0.32 of the fitted picture with a margin of 2 points, cut off at the
    // view's edges. The 1920 x 1080 picture is fitted into 1280 x 1024 as 1280 x 720 starting at y
    // 152, so the band runs from 150 and is 230.4 + 4 high. With no picture size the whole view is
    // repainted, and a picture without width leaves just the margin.
    const Case cases[] = {
        {"16:9 picture filling the screen",
         {0, 0, 1920, 1080},
         core::Size{1920, 1080},
         {0, 0, 1920, 1080 * 0.32 + 2}},
        {"letter-boxed picture",
         {0, 0, 1280, 1024},
         core::Size{1920, 1080},
         {0, 150, 1280, 720 * 0.32 + 4}},
        {"pillar-boxed picture", {0, 0, 1000, 1000}, core::Size{500, 1000}, {248, 0, 504, 320 + 2}},
        {"no picture of ours", {0, 0, 1920, 1080}, std::nullopt, {0, 0, 1920, 1080}},
        {"picture without width", {0, 0, 100, 100}, core::Size{0, 10}, {0, 0, 2, 2}},
    };
    for (const Case& test : cases) {
        KelvaneScene scene(test.bounds, std::make_shared<MiddleRandomSource>());
        scene.setDesktopImageSize(test.desktopImage);
        DisplayRecorder recorder(scene);
        scene.advance(frameStep);
        ASSERT_EQ(recorder.regions.size(), 1u) << test.name;
        const core::Rect& region = recorder.regions.front();
        EXPECT_NEAR(region.minX(), test.region.minX(), 1e-9) << test.name;
        EXPECT_NEAR(region.minY(), test.region.minY(), 1e-9) << test.name;
        EXPECT_NEAR(region.width(), test.region.width(), 1e-9) << test.name;
        EXPECT_NEAR(region.height(), test.region.height(), 1e-9) << test.name;
    }
}

TEST(SceneRedraw, EverythingElseRepaintsTheWholeView) {
    const core::Rect bounds(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        std::function<void(KelvaneScene&)> prepare;
    };
    const Case cases[] = {
        {"active",
         [](KelvaneScene& scene) {
             scene.start(Precipitation::snow, 10, ShowerLength::untilDeadline);
         }},
        {"clock", [](KelvaneScene& scene) { scene.setShowsClock(true); }},
        {"background",
         [](KelvaneScene& scene) {
             scene.setBackground(std::make_shared<SizedPicture>(core::Size{860, 360}));
         }},
    };
    for (const Case& test : cases) {
        KelvaneScene scene(bounds, std::make_shared<MiddleRandomSource>());
        // The same size as in the first idle case, which repaints just the band, so a full repaint
        // here can only come from what prepare() adds.
        scene.setDesktopImageSize(core::Size{1920, 1080});
        test.prepare(scene);
        DisplayRecorder recorder(scene);
        scene.advance(frameStep);
        // Comparing the whole list also rules out a second, overlapping request in the same frame.
        EXPECT_EQ(recorder.regions, std::vector<core::Rect>{bounds}) << test.name;
    }
}

// The box the travellers are drawn in, before and after the step: a traveller that changes
// (here the man gives way to the sled, which starts at the left) is erased where it was.
TEST(SceneRedraw, AWalkAloneRepaintsOnlyWhereItsTravellersAre) {
    KelvaneScene scene({0, 0, 1920, 1080}, std::make_shared<MiddleRandomSource>());
    // Also 16:9, so the picture fills the view and fractions of the picture can be multiplied by
    // 1920 and 1080 directly.
    scene.setDesktopImageSize(core::Size{3840, 2160});
    auto walk = std::make_shared<KelvaneWalk>();
    scene.setWalk(walk);
    // Thirty seconds of walking take the man away from the left edge, so that the sled's start
    // there is clearly a different place.
    for (int step = 0; step < 60 * 30; ++step) {
        scene.advance(frameStep);
    }
    DisplayRecorder recorder(scene);
    scene.advance(frameStep);
    ASSERT_EQ(recorder.regions.size(), 1u);
    const core::Rect region = recorder.regions.front();
    // x() and ground() are fractions of the picture's width and height. These values are kept
    // because the hand-over below still has to cover the man's last place after the walk has
    // changed.
    const double man = walk->x() * 1920;
    const double feet = KelvaneWalk::ground(walk->x(), 16.0 / 9) * 1080;
    const double unit = 1080 * KelvaneWalk::referenceHeight(); // points per reference point
    EXPECT_LT(region.minX(), man - 19 * unit);
    EXPECT_GT(region.maxX(), man + 0.044 * 1920 + 19 * unit); // the dog ahead of him
    EXPECT_LT(region.minY(), feet - 2 * unit);                // his shadow
    EXPECT_GT(region.maxY(), feet + 44 * unit);               // his hat
    // The upper limits keep the region tight: one that covered the whole band would pass the four
    // checks above.
    EXPECT_LT(region.width(), 200);
    EXPECT_LT(region.height(), 110);

    walk->setTravellers(false, true);
    scene.advance(frameStep);
    // Takes the last region, because the recorder still holds the one from the earlier frame. It
    // has to stretch from the sled at the left edge to where the man and the dog were, or their
    // old image would stay on screen.
    const core::Rect handOver = recorder.regions.back();
    EXPECT_LT(handOver.minX(), 1);
    EXPECT_GT(handOver.maxX(), man + 0.044 * 1920 + 19 * unit);
    EXPECT_GT(handOver.maxY(), feet + 44 * unit);
}

} // namespace
} // namespace kelvane
