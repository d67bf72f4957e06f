// Repainting only what a step damaged must leave exactly the frame a whole repaint draws.
#include "kelvane/scene/SceneDamage.h"
#include "kelvane/scene/drawing/DrawnWalk.h"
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

// A picture of the given size filled opaque, each cell of the grid in a colour of its own, so
// that a figure covers its whole frame and every frame of its gait looks different.
std::shared_ptr<const CairoPicture> opaqueAtlas(int width, int height, int columns, int rows) {
    SurfaceHandle atlas = makeTestSurface(width, height);
    ContextHandle context(cairo_create(atlas.get()));
    for (int cell = 0; cell < columns * rows; ++cell) {
        cairo_set_source_rgb(context.get(), cell % 7 / 6.0, cell % 5 / 4.0, 0.5);
        cairo_rectangle(context.get(), cell % columns * width / columns,
                        cell / columns * height / rows, width / columns, height / rows);
        cairo_fill(context.get());
    }
    context.reset();
    return std::make_shared<const CairoPicture>(std::move(atlas));
}

// The walk's pictures with their cell layouts.
std::shared_ptr<const WalkSprites> opaqueSprites() {
    auto sprites = std::make_shared<WalkSprites>();
    sprites->man = opaqueAtlas(792, 864, 6, 6);
    sprites->dog = opaqueAtlas(792, 432, 6, 6);
    sprites->sled = opaqueAtlas(116, 48, 1, 1);
    sprites->reindeer = opaqueAtlas(216, 92, 8, 4);
    return sprites;
}

// While only the walk moves, the scene asks for the box its travellers were and are in: the
// man and his dog, then the sled that takes over half way, leaning with the ground, on a
// picture with the Christmas lights. Opaque figures leave any pixel outside the box visible.
TEST(SceneDamageDrawingTests, RepaintingWhereTheWalkAsksDrawsWhatAWholeRepaintDraws) {
    for (const double scale : {1.0, 2.0}) {
        const core::Rect bounds(0, 0, 1920 / scale, 1080 / scale);
        KelvaneScene scene(bounds, std::make_shared<core::SeededRandomSource>(1));
        scene.setDesktopImageSize(core::Size{3840, 2160});
        scene.setWallpaperName("Kelvane-Mac-16x9.png");
        scene.setChristmas(true);
        auto walk = std::make_shared<DrawnWalk>(opaqueSprites());
        scene.setWalk(walk);
        std::vector<core::Rect> asked;
        // The window repaints whole points.
        scene.setNeedsDisplayHandler(
            [&asked](const core::Rect& region) { asked.push_back(region.integral()); });
        SurfaceHandle incremental = makeTestSurface(1920, 1080);
        SurfaceHandle whole = makeTestSurface(1920, 1080);
        SceneRenderer incrementalRenderer;
        SceneRenderer wholeRenderer;
        paint(incremental.get(), incrementalRenderer, scene, {bounds}, scale);
        double askedArea = 0;
        for (int step = 0; step < 600; ++step) {
            if (step == 240) {
                walk->setTravellers(false, true);
            }
            asked.clear();
            scene.advance(2.0 / 60);
            ASSERT_EQ(asked.size(), 1u) << "scale " << scale << ", step " << step;
            askedArea += asked.front().width() * asked.front().height();
            paint(incremental.get(), incrementalRenderer, scene, asked, scale);
            paint(whole.get(), wholeRenderer, scene, {bounds}, scale);
            ASSERT_TRUE(samePixels(incremental.get(), whole.get()))
                << "scale " << scale << ", step " << step;
        }
        EXPECT_LT(askedArea / 600, bounds.width() * bounds.height() / 50);
    }
}

} // namespace
} // namespace kelvane
