#include "kelvane/scene/DockSnowSurface.h"
#include "kelvane/scene/drawing/DockSnowDrawing.h"
#include "kelvane/scene/drawing/headless/ShowerScene.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>
#include <memory>

namespace kelvane {
namespace {

using testing::paintedPixels;

// A shower that has left snow on the left part of its Dock.
std::unique_ptr<KelvaneScene> snowyDockScene() {
    auto scene = makeShowerScene({.viewSize = {400, 200}, .flakeCount = 100}, nullptr);
    for (int step = 0; step < 60 * 60; ++step) {
        scene->advance(1.0 / 60);
    }
    return scene;
}

TEST(DockSnowDrawingTests, WithoutSnowNothingIsDrawn) {
    KelvaneScene scene({0, 0, 400, 200}, std::make_shared<core::SeededRandomSource>(1));
    scene.setDock({100, 0, 200, 60});
    EXPECT_TRUE(dockSnowPatches(scene, {0, 0, 200, 60}).empty());
    SurfaceHandle surface = testing::makeTestSurface(200, 90);
    ContextHandle context(cairo_create(surface.get()));
    drawDockSnow(context.get(), scene, {0, 0, 200, 60}, {0, 0, 200, 90});
    EXPECT_EQ(paintedPixels(surface.get()), 0);
}

TEST(DockSnowDrawingTests, DriftsRiseAtMostTheThicknessAndEndOnTheBaseLine) {
    auto scene = snowyDockScene();
    ASSERT_TRUE(scene->hasVisibleSnow());
    const core::Rect dockRect(0, 0, scene->dock().width(), 84); // thickness 11
    const DockSnowSurface surface{dockRect};
    const std::vector<DockSnowPatch> patches = dockSnowPatches(*scene, dockRect);
    ASSERT_FALSE(patches.empty());
    for (const DockSnowPatch& patch : patches) {
        ASSERT_EQ(patch.upper.size(), patch.lower.size());
        ASSERT_GE(patch.upper.size(), 2u);
        for (std::size_t index = 0; index < patch.upper.size(); ++index) {
            const double base = *surface.elevation(patch.upper[index].x) - 0.45;
            EXPECT_LE(patch.upper[index].y, base + 11 * 1.01 + 1e-9);
            EXPECT_GE(patch.upper[index].y, base);
            EXPECT_LE(patch.lower[index].y, base);
            EXPECT_GE(patch.lower[index].y, base - 0.75);
        }
        for (const core::Point& end : {patch.upper.front(), patch.upper.back()}) {
            EXPECT_DOUBLE_EQ(end.y, *surface.elevation(end.x) - 0.45);
        }
    }
    // The ends of the Dock stay bare: the snow tapers to nothing there.
    EXPECT_GT(patches.front().upper.front().x, dockRect.minX());
}

TEST(DockSnowDrawingTests, SnowIsPaintedOnTopOfTheDockRectangle) {
    auto scene = snowyDockScene();
    const double width = scene->dock().width();
    const core::Rect view(0, 0, width, 94);
    SurfaceHandle surface = testing::makeTestSurface(static_cast<int>(width), 94);
    ContextHandle context(cairo_create(surface.get()));
    drawDockSnow(context.get(), *scene, {0, 0, width, 64}, view);
    // The Dock's top is 30 pixels below the view's top: snow lies in the rows above it, and
    // at the rounded ends at most a radius (17.3) lower, its shadow a few pixels further.
    EXPECT_GT(paintedPixels(surface.get(), 0, 18, static_cast<int>(width), 13), 200);
    EXPECT_EQ(paintedPixels(surface.get(), 0, 0, static_cast<int>(width), 8), 0);
    EXPECT_EQ(paintedPixels(surface.get(), 0, 54, static_cast<int>(width), 40), 0);
}

} // namespace
} // namespace kelvane
