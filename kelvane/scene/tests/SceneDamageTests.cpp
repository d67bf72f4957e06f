/*
 * Checks which rectangles need repainting after a scene has moved by one frame. A test first
 * brings the scene to the state it needs, then calls repaintedWhole so that this state counts as
 * painted, and only then steps. The damage object carries its memory from one step to the next, so
 * these calls must keep their order.
 */
#include "kelvane/scene/SceneDamage.h"
#include "kelvane/scene/tests/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

class SceneDamageTests : public SceneSimulation {
protected:
    // Advances before asking, because the damage lies between the last painted state and the new
    // one. The whole view is requested, so the request itself narrows nothing.
    std::vector<core::Rect> step() {
        scene.advance(1.0 / 60);
        return damage.afterStep(scene, scene.bounds());
    }

    static bool covers(const std::vector<core::Rect>& rectangles, core::Point point) {
        return std::ranges::any_of(rectangles,
                                   [&](const core::Rect& r) { return r.contains(point); });
    }

    SceneDamage damage;
};

// Clouds without a texture are not drawn, so only the flake moves here.
TEST_F(SceneDamageTests, AFallingFlakeDamagesWhereItWasAndWhereItIsAndLittleElse) {
    // A copy, so it keeps the old position while the step moves the flake inside the scene.
    const Flake was = firstFlakeOfEndedShower();
    damage.repaintedWhole(scene);
    const std::vector<core::Rect> rectangles = step();
    ASSERT_EQ(scene.flakes().size(), 1u);
    const Flake& now = scene.flakes().front();

    EXPECT_TRUE(covers(rectangles, {was.x, was.y}));
    EXPECT_TRUE(covers(rectangles, {now.x, now.y}));
    double area = 0;
    for (const core::Rect& rectangle : rectangles) {
        area += rectangle.width() * rectangle.height();
    }
    EXPECT_LE(area, 4 * SceneDamage::tileSize * SceneDamage::tileSize);
}

TEST_F(SceneDamageTests, MergedRectanglesNeitherOverlapNorLeaveTheView) {
    scene.start(Precipitation::snow, 1000, ShowerLength::untilDeadline);
    // With more than 40 flakes in the air, many damaged places lie side by side, which gives
    // merging something to do.
    advanceUntil(scene, 0.05, 10000, [this] { return scene.flakes().size() > 40; });
    damage.repaintedWhole(scene);
    const std::vector<core::Rect> rectangles = step();
    ASSERT_FALSE(rectangles.empty());
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        EXPECT_TRUE(scene.bounds().contains(rectangles[i]));
        for (std::size_t j = i + 1; j < rectangles.size(); ++j) {
            EXPECT_FALSE(rectangles[i].intersects(rectangles[j])) << i << " and " << j;
        }
    }
    for (const Flake& flake : scene.flakes()) {
        // Rectangles must stay inside the view, so a flake beyond its edge cannot be expected to
        // be covered.
        if (scene.bounds().contains(core::Point{flake.x, flake.y})) {
            EXPECT_TRUE(covers(rectangles, {flake.x, flake.y}));
        }
    }
}

TEST_F(SceneDamageTests, WholeViewChangesAndNarrowRequestsGoOutAsAsked) {
    struct Case {
        const char* what;
        std::function<void(KelvaneScene&)> arrange;
        core::Rect asked;
        core::Rect expected;
    };
    const core::Rect whole = scene.bounds();
    const core::Rect band(0, 0, 1500, 300);
    const std::vector<Case> cases{
        {"the saver clock", [](KelvaneScene& s) { s.setShowsClock(true); }, whole, whole},
        {"the saver's swaying picture", [](KelvaneScene& s) { s.setMovesSaverBackground(true); },
         whole, whole},
        {"a narrow request", [](KelvaneScene&) {}, band, band},
    };
    // Each case gets its own scene and damage, so a setting made by one row cannot widen the
    // result of the next.
    for (const Case& item : cases) {
        KelvaneScene fresh(core::Rect(0, 0, 1500, 1000), std::make_shared<MiddleRandomSource>());
        item.arrange(fresh);
        SceneDamage caseDamage;
        caseDamage.repaintedWhole(fresh);
        EXPECT_EQ(caseDamage.afterStep(fresh, item.asked), std::vector<core::Rect>{item.expected})
            << item.what;
    }
}

TEST_F(SceneDamageTests, TheSunShadeRepaintsTheWholeViewUntilOneStepAfterItClears) {
    scene.setShadeSun(true);
    scene.setCloudTexture(opaqueCloudTexture());
    scene.start(Precipitation::cloudsOnly, 1000, ShowerLength::untilDeadline);
    ASSERT_TRUE(advanceUntil(scene, 0.05, 20000, [this] { return scene.shade() > 0; }));
    damage.repaintedWhole(scene);
    EXPECT_EQ(step(), std::vector<core::Rect>{scene.bounds()});
    // Stopping drops the shade to 0 at once, but the frame on screen is still shaded. The first
    // step must therefore repaint everything, and the second no longer does.
    scene.stop();
    EXPECT_EQ(scene.shade(), 0);
    EXPECT_EQ(step(), std::vector<core::Rect>{scene.bounds()}) << "the last shaded frame";
    EXPECT_NE(step(), std::vector<core::Rect>{scene.bounds()});
}

} // namespace
} // namespace kelvane::testing
