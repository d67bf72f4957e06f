/*
 * Renders whole scenes with SceneRenderer into image surfaces and checks the result by pixel:
 * clearing, the dirty rectangle, background, tree lights, walk and shade. A test sets up a
 * KelvaneScene, describes the repaint in a DrawContext and passes both to draw together with the
 * frame's context. Surfaces are often filled with opaque red first, so that any pixel the renderer
 * should have replaced but did not gives itself away. Scenes count y upwards and surfaces count
 * rows downwards, so the expected places are flipped by the view's height.
 */
#include "kelvane/scene/TreeAnchor.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "kelvane/scene/drawing/DrawableWalk.h"
#include "kelvane/scene/drawing/DrawnWalk.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/scene/drawing/headless/ShowerScene.h"
#include "kelvane/scene/drawing/tests/CloudPictureFile.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"
#include "platform/core/RandomSource.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::paintedPixels;
using testing::pixelAt;

// The context is made from the surface in the initialiser list, which runs in declaration order,
// so the surface has to stay first.
struct Frame {
    SurfaceHandle surface;
    ContextHandle context;

    Frame(int width, int height)
        : surface(makeTestSurface(width, height)), context(cairo_create(surface.get())) {}
    void fillOpaqueRed() {
        cairo_set_source_rgb(context.get(), 1, 0, 0);
        cairo_paint(context.get());
    }
};

// A scene with nothing to show: no background, flakes or walk, and the Christmas lights switched
// off. A test adds just the part it is about. The fixed seed keeps runs repeatable.
std::unique_ptr<KelvaneScene> quietScene(core::Size size) {
    auto scene = std::make_unique<KelvaneScene>(core::Rect({0, 0}, size),
                                                std::make_shared<core::SeededRandomSource>(3));
    scene->setChristmas(false);
    return scene;
}

TEST(SceneRendererTests, AQuietSceneOnlyClearsWhatWasThere) {
    Frame frame(64, 48);
    frame.fillOpaqueRed();
    SceneRenderer renderer;
    // A default DrawContext repaints the whole view, so no red may be left.
    renderer.draw(frame.context.get(), *quietScene({64, 48}), DrawContext{});
    EXPECT_EQ(paintedPixels(frame.surface.get()), 0);
}

TEST(SceneRendererTests, OnlyTheDirtyRectangleIsRepainted) {
    Frame frame(64, 48);
    frame.fillOpaqueRed();
    DrawContext drawContext;
    drawContext.dirtyRect = core::Rect(0, 0, 16, 8); // the bottom-left corner, y up
    SceneRenderer renderer;
    renderer.draw(frame.context.get(), *quietScene({64, 48}), drawContext);
    // In y-up coordinates the rectangle covers y 0 to 8, which in a 48 pixel high image are rows
    // 40 to 47.
    EXPECT_EQ(paintedPixels(frame.surface.get(), 0, 40, 16, 8), 0);
    // The 2944 pixels outside the rectangle must still hold the old red.
    EXPECT_EQ(paintedPixels(frame.surface.get()), 64 * 48 - 16 * 8);
}

TEST(SceneRendererTests, PixelsWrittenStraightIntoAnImageAreThoseCairoPaints) {
    core::testing::TemporaryFolder folder;
    const auto texture = testing::loadTestCloudTexture(folder);
    ASSERT_TRUE(texture);
    auto scene = makeShowerScene({.viewSize = {480, 270}, .flakeCount = 300}, texture);
    DrawContext drawContext;
    drawContext.backingScale = 1;
    Frame direct(480, 270);
    // The replayed frame starts out empty, so the two can only be equal if the direct drawing
    // removed all of this red.
    direct.fillOpaqueRed();
    SceneRenderer directRenderer;
    directRenderer.draw(direct.context.get(), *scene, drawContext);

    // A recording surface has no pixels at hand, so everything goes through Cairo.
    const cairo_rectangle_t extents{0, 0, 480, 270};
    SurfaceHandle recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    ContextHandle recorder(cairo_create(recording.get()));
    SceneRenderer cairoRenderer;
    cairoRenderer.draw(recorder.get(), *scene, drawContext);
    recorder.reset();
    Frame replayed(480, 270);
    cairo_set_source_surface(replayed.context.get(), recording.get(), 0, 0);
    cairo_paint(replayed.context.get());

    // Both renderings come from the same unadvanced scene, so they must agree in every pixel, with
    // no tolerance.
    EXPECT_TRUE(testing::samePixels(direct.surface.get(), replayed.surface.get()));
    EXPECT_GT(paintedPixels(direct.surface.get()), 480 * 270 / 10) << "clouds and flakes";
}

// A solid picture standing in for a loaded one.
std::shared_ptr<const CairoPicture> solidPicture(int width, int height) {
    SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, width, height);
    ContextHandle context(cairo_create(image.get()));
    cairo_set_source_rgb(context.get(), 0, 1, 0);
    cairo_paint(context.get());
    context.reset();
    return std::make_shared<const CairoPicture>(std::move(image));
}

TEST(SceneRendererTests, ABackgroundIsFittedOnTheBackgroundColour) {
    Frame frame(80, 40);
    auto scene = quietScene({80, 40});
    scene->setBackground(solidPicture(40, 40)); // fits as a 40 × 40 square in the middle
    SceneRenderer renderer;
    renderer.draw(frame.context.get(), *scene, DrawContext{});
    // The fitted square takes columns 20 to 59, so column 5 lies in the left margin and column 40
    // in the picture.
    const testing::Pixel margin = pixelAt(frame.surface.get(), 5, 20);
    EXPECT_EQ(margin.alpha, 255);
    EXPECT_NEAR(margin.blue, 0.31 * 255, 1);
    const testing::Pixel picture = pixelAt(frame.surface.get(), 40, 20);
    EXPECT_EQ(picture.green, 255);
    EXPECT_EQ(picture.red, 0);
}

struct LightsCase {
    const char* wallpaperName;
    core::Size pictureSize;
};

// Classifies the pixel at a bulb's centre: red bulbs are far redder than green.
bool looksRed(const testing::Pixel& pixel) {
    return pixel.red > 150 && pixel.green < 90;
}
// The green limits of the two checks do not overlap, below 90 for red and above 150 for gold, so
// no pixel can pass as both.
bool looksGold(const testing::Pixel& pixel) {
    return pixel.red > 200 && pixel.green > 150;
}

TEST(SceneRendererTests, LightsHangInFiveRowsWithEveryThirdBulbRed) {
    // Two wallpapers of different shape, since the tree's place depends on the picture's name as
    // well as on its size.
    for (const LightsCase& sample : {LightsCase{"Kelvane-Mac-16x9", {1920, 1080}},
                                     LightsCase{"Kelvane-Mac-21x9-Panorama", {2520, 1080}}}) {
        SCOPED_TRACE(sample.wallpaperName);
        constexpr core::Size view{1600, 900};
        Frame frame(1600, 900);
        auto scene = quietScene(view);
        scene->setWallpaperName(sample.wallpaperName);
        scene->setDesktopImageSize(sample.pictureSize);
        scene->setChristmas(true);
        SceneRenderer renderer;
        renderer.draw(frame.context.get(), *scene, DrawContext{});

        // The anchor is worked out from the same picture frame and name as the scene was given. It
        // yields the tree's top in view points and the scale for the light offsets below.
        const TreeAnchor anchor = kelvaneTreeAnchor(
            kelvaneImageFrame(sample.pictureSize, scene->bounds()), sample.wallpaperName);
        int bulbs = 0;
        for (int row = 1; row <= 5; ++row) {
            // A row has three more lights than its number: 4 in the first, 8 in the fifth.
            for (int light = 0; light < row + 3; ++light) {
                // t runs from 0 at the left end to 1 at the right, so it is divided by the gaps,
                // one fewer than the lights: thirds in row 1.
                const double t = static_cast<double>(light) / (row + 2);
                const double x = 5.0 * row * (2 * t - 1);
                // The string sags between its ends and rises a little to the right. In row 1 it
                // starts at -15, would pass the middle at -15 - 4 + 1 = -18 and ends at -13.
                const double y = -15.0 * row + 4 * std::sin(-M_PI * t) + 2 * t;
                // Just below the white highlight, which sits on the bulb's upper half.
                const double sceneX = anchor.top.x + anchor.lightScale * x;
                const double sceneY = anchor.top.y + anchor.lightScale * (y - 0.6);
                // Scene y points up, so it is subtracted from the height of 900 to get the image
                // row.
                const testing::Pixel pixel = pixelAt(frame.surface.get(), static_cast<int>(sceneX),
                                                     static_cast<int>(900 - sceneY));
                // The row number shifts the pattern, so red bulbs do not line up: light 2 in row
                // 1, lights 1 and 4 in row 2.
                const bool red = (row + light) % 3 == 0;
                EXPECT_TRUE(red ? looksRed(pixel) : looksGold(pixel))
                    << "row " << row << " light " << light << ": " << pixel.red << ","
                    << pixel.green << "," << pixel.blue;
                ++bulbs;
            }
        }
        EXPECT_EQ(bulbs, 4 + 5 + 6 + 7 + 8);
        const testing::Pixel star = pixelAt(frame.surface.get(), static_cast<int>(anchor.top.x),
                                            static_cast<int>(900 - anchor.top.y));
        EXPECT_TRUE(looksGold(star));
    }
}

TEST(SceneRendererTests, NoLightsOnAPictureThatIsNotOurOwn) {
    Frame frame(160, 90);
    auto scene = quietScene({160, 90});
    scene->setWallpaperName("beach.jpg");
    scene->setDesktopImageSize(core::Size{1920, 1080});
    scene->setChristmas(true);
    SceneRenderer renderer;
    renderer.draw(frame.context.get(), *scene, DrawContext{});
    // Christmas is on and the picture's size is known, so only the name can have kept the lights
    // away.
    EXPECT_EQ(paintedPixels(frame.surface.get()), 0);
}

// Takes both roles of a walk, the part a scene advances and the part a renderer draws, and notes
// the frame it is drawn into instead of painting. draw is const, so the list has to be mutable.
class RecordingWalk final : public SceneWalk, public DrawableWalk {
public:
    void advance(double, double, double) override {}
    bool isMoving() const override { return true; }
    void draw(cairo_t*, const core::Rect& pictureFrame, WalkGround) const override {
        frames.push_back(pictureFrame);
    }
    mutable std::vector<core::Rect> frames;
};

TEST(SceneRendererTests, TheWalkIsDrawnIntoThePictureFrame) {
    Frame frame(200, 100);
    auto scene = quietScene({200, 100});
    auto walk = std::make_shared<RecordingWalk>();
    scene->setWalk(walk);
    SceneRenderer renderer;
    renderer.draw(frame.context.get(), *scene, DrawContext{});
    EXPECT_TRUE(walk->frames.empty()); // no picture, no walk
    scene->setDesktopImageSize(core::Size{400, 100});
    renderer.draw(frame.context.get(), *scene, DrawContext{});
    ASSERT_EQ(walk->frames.size(), 1u);
    // The 4:1 picture fills the width of the 2:1 view: 200 by 50, with 25 points free above and
    // below.
    EXPECT_EQ(walk->frames[0], core::Rect(0, 25, 200, 50));
}

// Where the walk is the first thing painted, it replaces what the repainted rectangle held:
// inside the prints' band by copying them, beyond it (here below a letterboxed picture) by
// clearing first.
TEST(SceneRendererTests, AWalkRepaintReplacesEveryPixelOfTheDirtyRectangle) {
    constexpr int side = 320;
    auto scene = quietScene({side, side});
    scene->setDesktopImageSize(core::Size{1600, 900}); // the picture from y 70 to 250
    // A walk without figure pictures still leaves prints, and those are all this test needs.
    scene->setWalk(std::make_shared<DrawnWalk>(nullptr));
    // Ten seconds of walking, so that there are prints in the repainted area.
    for (int step = 0; step < 300; ++step) {
        scene->advance(1.0 / 30);
    }
    Frame whole(side, side);
    // The reference is a full repaint on an empty surface. A fresh renderer is used here and for
    // each rectangle below, so nothing kept from an earlier drawing can help.
    SceneRenderer().draw(whole.context.get(), *scene, DrawContext{});
    // The first rectangle lies inside the picture, the second crosses its lower edge at y 70, and
    // the third takes in the whole lower half of the view.
    const core::Rect dirtyRects[] = {{20, 72, 80, 40}, {20, 40, 80, 60}, {0, 0, side, 160}};
    for (const core::Rect& dirty : dirtyRects) {
        SCOPED_TRACE(::testing::Message() << "dirty " << dirty.minX() << ", " << dirty.minY()
                                          << ", " << dirty.width() << " x " << dirty.height());
        Frame repainted(side, side);
        repainted.fillOpaqueRed();
        DrawContext drawContext;
        drawContext.dirtyRect = dirty;
        SceneRenderer().draw(repainted.context.get(), *scene, drawContext);
        int differing = 0;
        // Turns the y-up rectangle into image rows: y 72 to 112 of 320 become rows 208 to 247.
        for (int row = side - int(dirty.maxY()); row < side - int(dirty.minY()); ++row) {
            for (int column = int(dirty.minX()); column < int(dirty.maxX()); ++column) {
                const testing::Pixel got = pixelAt(repainted.surface.get(), column, row);
                const testing::Pixel wanted = pixelAt(whole.surface.get(), column, row);
                differing += got.alpha != wanted.alpha || got.red != wanted.red ||
                             got.green != wanted.green || got.blue != wanted.blue;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    // This is the area of the first rectangle. If no prints were there, the comparison would only
    // have matched empty pixels with empty pixels.
    EXPECT_GT(paintedPixels(whole.surface.get(), 20, side - 112, 80, 40), 0) << "prints shown";
}

TEST(SceneRendererTests, TheSaverPictureFrameUsesTheBackingScale) {
    auto scene = quietScene({160, 90});
    scene->setMovesSaverBackground(true);
    DrawContext drawContext;
    drawContext.backingScale = 2;
    // With the moving background on, the frame depends on the time, here 0, and on the backing
    // scale of 2.
    EXPECT_EQ(SceneRenderer::imageFrame(*scene, {160, 90}, drawContext),
              kelvaneSaverImageFrame({160, 90}, scene->bounds(), 0, 2));
    // With it off the picture is simply fitted: 320 by 90 shrinks to 160 by 45, centred with 22.5
    // points above and below, and the backing scale plays no part.
    scene->setMovesSaverBackground(false);
    EXPECT_EQ(SceneRenderer::imageFrame(*scene, {320, 90}, drawContext),
              core::Rect(0, 22.5, 160, 45));
}

// Green on the left half, blue on the right.
std::shared_ptr<const CairoPicture> halvesPicture(int width, int height) {
    SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, width, height);
    ContextHandle context(cairo_create(image.get()));
    cairo_set_source_rgb(context.get(), 0, 1, 0);
    cairo_paint(context.get());
    cairo_set_source_rgb(context.get(), 0, 0, 1);
    cairo_rectangle(context.get(), width / 2.0, 0, width / 2.0, height);
    cairo_fill(context.get());
    context.reset();
    return std::make_shared<const CairoPicture>(std::move(image));
}

TEST(SceneRendererTests, TheSaverPictureSwaysSidewaysEveryTwoMinutes) {
    // A 2:1 picture in a 2:1 view at backing scale 2 overhangs by 3 points on each side
    // of the shorter side, 6 on the longer, and sways by 3.
    auto scene = quietScene({200, 100});
    scene->setBackground(halvesPicture(200, 100));
    scene->setMovesSaverBackground(true);
    DrawContext drawContext;
    drawContext.backingScale = 2;
    SceneRenderer renderer;
    // Finds the seam between the green and the blue half in the middle row, which makes the
    // picture's sideways shift readable as a column number. It gives -1 if there is no blue at
    // all. The renderer is shared by all calls, so whatever it keeps between frames must not hold
    // the picture still.
    const auto firstBlueColumn = [&] {
        Frame frame(200, 100);
        renderer.draw(frame.context.get(), *scene, drawContext);
        for (int x = 0; x < 200; ++x) {
            if (pixelAt(frame.surface.get(), x, 50).blue > 128) {
                return x;
            }
        }
        return -1;
    };
    // At time 0 there is no shift and the seam lies in the middle of the view.
    EXPECT_EQ(firstBlueColumn(), 100);
    scene->advance(30);
    // 30 s is a quarter of the 120 s period, where the sway reaches its full 3 points to the
    // right.
    EXPECT_EQ(firstBlueColumn(), 103);
    scene->advance(60);
    // At 90 s, three quarters of the period, the sway is at its other end: 100 - 3 = 97.
    EXPECT_EQ(firstBlueColumn(), 97);
}

TEST(SceneRendererTests, TheShadeDarkensEverythingUnderTheWeather) {
    core::testing::TemporaryFolder folder;
    const auto texture = testing::loadTestCloudTexture(folder);
    ASSERT_TRUE(texture);
    auto scene = makeShowerScene({.viewSize = {320, 180}, .flakeCount = 20}, texture);
    scene->setShadeSun(true);
    // The sun in the middle of the largest cloud's opaque band.
    scene->setSun({0.5, 0.8});
    const core::Rect frame = scene->cloudFrame(scene->clouds()[2]);
    // The sun's place is given as a fraction of the view, so the cloud's centre is divided by the
    // view's width and height.
    scene->setSun({frame.midX() / 320, frame.midY() / 180});
    // The shade is built up while the scene advances, so the scene runs for two seconds before it
    // is drawn.
    for (int step = 0; step < 120; ++step) {
        scene->advance(1.0 / 60);
    }
    // With a shade near zero the pixel checks below would hold for any image, so the test stops
    // here if there is none.
    ASSERT_GT(scene->shade(), 0.1);
    ASSERT_LE(scene->shade(), 0.2);
    Frame drawn(320, 180);
    SceneRenderer renderer;
    renderer.draw(drawn.context.get(), *scene, DrawContext{});
    const int shadeAlpha = static_cast<int>(scene->shade() * 255);
    for (int y = 0; y < 180; y += 7) {
        for (int x = 0; x < 320; x += 7) {
            // Clouds and flakes can only add to the coverage, so the shade's own alpha is the
            // least a pixel may have, less 1 for rounding. A shade of 0.2 gives 51, so 50 would
            // still pass. Every seventh pixel each way is enough to find an area left out.
            EXPECT_GE(pixelAt(drawn.surface.get(), x, y).alpha, shadeAlpha - 1) << x << "," << y;
        }
    }
}

} // namespace
} // namespace kelvane
