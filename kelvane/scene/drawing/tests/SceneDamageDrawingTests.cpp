// Repainting only what a step damaged must leave exactly the frame a whole repaint draws.
#include "kelvane/scene/SceneDamage.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/scene/drawing/headless/ShowerScene.h"
#include "kelvane/scene/drawing/tests/CloudPictureFile.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::samePixels;

// Paints the scene as an overlay window does: clipped to the rectangles (view points, y up),
// with their bounding box as the dirty rectangle.
void paint(cairo_surface_t* target, SceneRenderer& renderer, const KelvaneScene& scene,
           const std::vector<core::Rect>& rectangles, double scale) {
    ContextHandle context(cairo_create(target));
    cairo_scale(context.get(), scale, scale);
    core::Rect dirty;
    for (const core::Rect& rectangle : rectangles) {
        const core::Rect down = core::flippedRect(rectangle, scene.bounds().height());
        cairo_rectangle(context.get(), down.minX(), down.minY(), down.width(), down.height());
        dirty = dirty.unionWith(rectangle);
    }
    cairo_clip(context.get());
    DrawContext drawContext;
    drawContext.backingScale = scale;
    drawContext.dirtyRect = dirty;
    renderer.draw(context.get(), scene, drawContext);
}

TEST(SceneDamageDrawingTests, RepaintingTheDamageDrawsWhatAWholeRepaintDraws) {
    core::testing::TemporaryFolder folder;
    const auto texture = testing::loadTestCloudTexture(folder);
    ASSERT_TRUE(texture);
    for (const double scale : {1.0, 2.0}) {
        auto scene = makeShowerScene({.viewSize = {480, 270}, .flakeCount = 120}, texture);
        const core::Size pixels{480 * scale, 270 * scale};
        SurfaceHandle incremental = makeTestSurface(int(pixels.width), int(pixels.height));
        SurfaceHandle whole = makeTestSurface(int(pixels.width), int(pixels.height));
        SceneRenderer incrementalRenderer;
        SceneRenderer wholeRenderer;
        SceneDamage damage(scale);
        paint(incremental.get(), incrementalRenderer, *scene, {scene->bounds()}, scale);
        damage.repaintedWhole(*scene);
        double damagedArea = 0;
        for (int step = 0; step < 90; ++step) {
            scene->advance(1.0 / 60);
            const std::vector<core::Rect> damaged = damage.afterStep(*scene, scene->bounds());
            for (const core::Rect& rectangle : damaged) {
                damagedArea += rectangle.width() * rectangle.height();
            }
            paint(incremental.get(), incrementalRenderer, *scene, damaged, scale);
            paint(whole.get(), wholeRenderer, *scene, {scene->bounds()}, scale);
            ASSERT_TRUE(samePixels(incremental.get(), whole.get()))
                << "scale " << scale << ", step " << step;
        }
        EXPECT_LT(damagedArea / 90, 480 * 270) << "some steps must repaint less than the view";
    }
}

} // namespace
} // namespace kelvane
