/*
 * Draws flakes with drawFlakes onto small Cairo image surfaces and reads the pixels back to check
 * colour, placement, shape, turning and clipping. Views with eight pixels to a point let a test
 * sample single places on one flake, while views with one pixel to a point are compared as whole
 * images between different ways of painting. The sprite cache is handed to drawFlakes by the
 * caller, so a test can share it between targets and read its count to see whether sprites were
 * used. The scene transform has to be set on a context before flakes are drawn, because their
 * positions are y up.
 */
#include "kelvane/scene/FlakeColours.h"
#include "kelvane/scene/drawing/FlakeLayer.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::paintedPixels;
using testing::pixelAt;
using testing::samePixels;

constexpr int viewSide = 40; // points
constexpr int zoom = 8;      // pixels per point, so that a flake covers many pixels

// The context is created from the surface, so the surface has to stay declared before it.
struct ZoomedView {
    SurfaceHandle surface = makeTestSurface(viewSide * zoom, viewSide* zoom);
    ContextHandle context{cairo_create(surface.get())};
    FlakeSprites sprites;

    // The zoom comes first so that the scene transform after it still works in points: its height
    // is 40, not the 320 pixels of the surface.
    ZoomedView() {
        cairo_scale(context.get(), zoom, zoom);
        useSceneCoordinates(context.get(), {0, 0, viewSide, viewSide});
    }
    void draw(const std::vector<Flake>& flakes, double elapsed = 0) {
        drawFlakes(context.get(), flakes, elapsed, sprites);
    }
    // The pixel at a point of the view (y up).
    testing::Pixel at(double x, double y) {
        // Image rows run downwards, so y is flipped before it is scaled: the point (12, 22) is
        // column 96, row (40 - 22) * 8 = 144.
        return pixelAt(surface.get(), static_cast<int>(x * zoom),
                       static_cast<int>((viewSide - y) * zoom));
    }
};

Flake dot(double x, double y, double size) {
    return Flake{x, y, size, 50, 0, false};
}

struct ColourCase {
    double size;
    int expectedIndex;
};

TEST(FlakeLayerTests, ADotIsFilledWithTheColourOfItsSize) {
    // Sizes 5.76 and 9.0 both expect index 15, so growing beyond 5.76 no longer changes the
    // colour.
    for (const ColourCase& sample :
         {ColourCase{1.2, 1}, ColourCase{5.0, 13}, ColourCase{5.76, 15}, ColourCase{9.0, 15}}) {
        SCOPED_TRACE(sample.size);
        ZoomedView view;
        view.draw({dot(10, 10, sample.size)});
        // A dot's position is its lower-left corner, so the centre is half a size up and to the
        // right: (12.5, 12.5) for size 5.
        const testing::Pixel centre = view.at(10 + sample.size / 2, 10 + sample.size / 2);
        const core::Colour expected = flakeColourRamp()[sample.expectedIndex];
        EXPECT_NEAR(centre.alpha, expected.alpha * 255, 1);
        // Image surfaces hold colours premultiplied by alpha, so the ramp's channels are
        // multiplied by its alpha before they are compared.
        EXPECT_NEAR(centre.red, expected.red * expected.alpha * 255, 1.5);
        EXPECT_NEAR(centre.blue, expected.blue * expected.alpha * 255, 1.5);
    }
}

TEST(FlakeLayerTests, ADotLiesAboveAndRightOfItsPosition) {
    ZoomedView view;
    view.draw({dot(10, 20, 4)});
    // The dot spans x 10 to 14 and y 20 to 24. The first sample is its centre; the others lie half
    // a point below, left of and above it.
    EXPECT_GT(view.at(12, 22).alpha, 0);
    EXPECT_EQ(view.at(12, 19.5).alpha, 0);
    EXPECT_EQ(view.at(9.5, 22).alpha, 0);
    EXPECT_EQ(view.at(12, 24.5).alpha, 0);
}

TEST(FlakeLayerTests, ACrystalOfSizeThreeOrLessIsADot) {
    // Size 3 is the limit itself and still counts as a dot. The crystal is given another fifth
    // value than the dot, 1 instead of 0, which must not show either.
    for (double size : {2.0, 3.0}) {
        ZoomedView crystal;
        crystal.draw({Flake{10, 10, size, 50, 1, true}});
        ZoomedView plain;
        plain.draw({dot(10, 10, size)});
        EXPECT_TRUE(samePixels(crystal.surface.get(), plain.surface.get()));
    }
}

TEST(FlakeLayerTests, ALargerCrystalHasSixArmsTurningWithTime) {
    const Flake crystal{20, 20, 5, 50, 0, true};
    ZoomedView still;
    still.draw({crystal});
    // A crystal's position is its centre, unlike a dot's. The samples lie 4 points out: on an arm
    // every 60 degrees, and in the gap 30 degrees further on, which must be empty.
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = arm * std::numbers::pi / 3;
        EXPECT_GT(still.at(20 + 4 * std::cos(angle), 20 + 4 * std::sin(angle)).alpha, 0) << arm;
        const double between = angle + std::numbers::pi / 6;
        EXPECT_EQ(still.at(20 + 4 * std::cos(between), 20 + 4 * std::sin(between)).alpha, 0) << arm;
    }
    // 0.18 radians a second: after 10 s the first arm points 103 degrees up from the x axis.
    ZoomedView later;
    later.draw({crystal}, 10);
    // 10 s * 0.18 = 1.8 radians. With arms 60 degrees apart, the one nearest the x axis is now
    // about 17 degrees below it, so the point (24, 20), which an arm covered at time 0, must be
    // empty.
    const double turned = 1.8;
    EXPECT_GT(later.at(20 + 4 * std::cos(turned), 20 + 4 * std::sin(turned)).alpha, 0);
    EXPECT_EQ(later.at(24, 20).alpha, 0);
}

// Flakes of every kind, scattered, some across the view's edges.
std::vector<Flake> assortedFlakes() {
    std::vector<Flake> flakes;
    for (int index = 0; index < 60; ++index) {
        // Sizes run from 1.2 to 4.81 in twenty steps and every other flake is a crystal, so there
        // are crystals on both sides of the size 3 limit.
        const double size = 1.2 + (index % 20) * 0.19;
        flakes.push_back(
            Flake{-3 + (index * 7.3), -2 + (index * 11.9), size, 50, index * 0.37, index % 2 == 0});
    }
    for (Flake& flake : flakes) {
        // Wrapping at 46 and moving back by 3 spreads the flakes from -3 to 43, past both edges of
        // the 40 point view. std::fmod keeps the sign, so the first flake, which starts at (-3,
        // -2), ends up at (-6, -5).
        flake.x = std::fmod(flake.x, 46.0) - 3;
        flake.y = std::fmod(flake.y, 46.0) - 3;
    }
    return flakes;
}

// No transform is set here, because some tests must clip, rotate or push a group before they
// switch to scene coordinates.
struct PlainView {
    SurfaceHandle surface = makeTestSurface(viewSide, viewSide);
    ContextHandle context{cairo_create(surface.get())};
};

// The assorted flakes blitted straight into an image.
PlainView directlyDrawn(FlakeSprites& sprites) {
    PlainView view;
    useSceneCoordinates(view.context.get(), {0, 0, viewSide, viewSide});
    drawFlakes(view.context.get(), assortedFlakes(), 0, sprites);
    return view;
}

TEST(FlakeLayerTests, SpritesLookLikeTheShapesDrawnAsPaths) {
    PlainView sprites;
    useSceneCoordinates(sprites.context.get(), {0, 0, viewSide, viewSide});
    FlakeSprites cache;
    drawFlakes(sprites.context.get(), assortedFlakes(), 3, cache);

    PlainView paths;
    useSceneCoordinates(paths.context.get(), {0, 0, viewSide, viewSide});
    for (const Flake& flake : assortedFlakes()) {
        // The same flakes at the same 3 s, painted as shapes without going through the cache.
        FlakeSprites::drawShape(paths.context.get(), scenePlacement(flake, 3));
    }
    long spriteCoverage = 0;
    long pathCoverage = 0;
    for (int y = 0; y < viewSide; ++y) {
        for (int x = 0; x < viewSide; ++x) {
            const int spriteAlpha = pixelAt(sprites.surface.get(), x, y).alpha;
            const int pathAlpha = pixelAt(paths.surface.get(), x, y).alpha;
            spriteCoverage += spriteAlpha;
            pathCoverage += pathAlpha;
            // One pixel on an edge may differ a lot, since nearly equal flakes share a sprite. The
            // total coverage below is held much tighter, to 6 percent.
            EXPECT_LE(std::abs(spriteAlpha - pathAlpha), 140) << x << "," << y;
        }
    }
    // Two empty images would agree as well, so something must have been painted.
    EXPECT_GT(pathCoverage, 0);
    EXPECT_NEAR(static_cast<double>(spriteCoverage), static_cast<double>(pathCoverage),
                pathCoverage * 0.06);
}

TEST(FlakeLayerTests, PixelTargetsAndOtherTargetsShowTheSameFlakes) {
    FlakeSprites cache;
    PlainView direct = directlyDrawn(cache);

    // A recording surface has no pixels at hand, so it takes the Cairo blits.
    const cairo_rectangle_t extents{0, 0, viewSide, viewSide};
    SurfaceHandle recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    ContextHandle recorder(cairo_create(recording.get()));
    useSceneCoordinates(recorder.get(), {0, 0, viewSide, viewSide});
    drawFlakes(recorder.get(), assortedFlakes(), 0, cache);
    recorder.reset();
    PlainView replayed;
    cairo_set_source_surface(replayed.context.get(), recording.get(), 0, 0);
    cairo_paint(replayed.context.get());

    for (int y = 0; y < viewSide; ++y) {
        for (int x = 0; x < viewSide; ++x) {
            EXPECT_NEAR(pixelAt(direct.surface.get(), x, y).alpha,
                        pixelAt(replayed.surface.get(), x, y).alpha, 1)
                << x << "," << y;
        }
    }
    EXPECT_GT(paintedPixels(direct.surface.get()), 100);
}

TEST(FlakeLayerTests, AGroupWithItsOwnDeviceOffsetGetsTheSamePixels) {
    FlakeSprites cache;
    PlainView direct = directlyDrawn(cache);

    PlainView grouped;
    // A group's surface only needs to cover the clip, so its first pixel stands for (7, 5) of the
    // view. Code that writes pixels directly has to take that offset into account or the flakes
    // land shifted.
    cairo_rectangle(grouped.context.get(), 7, 5, 20, 30);
    cairo_clip(grouped.context.get());
    cairo_push_group(grouped.context.get());
    useSceneCoordinates(grouped.context.get(), {0, 0, viewSide, viewSide});
    drawFlakes(grouped.context.get(), assortedFlakes(), 0, cache);
    cairo_pop_group_to_source(grouped.context.get());
    cairo_paint(grouped.context.get());

    // Only the clipped area, columns 7 to 26 and rows 5 to 34, can match the unclipped image.
    for (int y = 5; y < 35; ++y) {
        for (int x = 7; x < 27; ++x) {
            EXPECT_NEAR(pixelAt(direct.surface.get(), x, y).alpha,
                        pixelAt(grouped.surface.get(), x, y).alpha, 1)
                << x << "," << y;
        }
    }
    EXPECT_EQ(paintedPixels(grouped.surface.get(), 0, 0, 7, viewSide), 0);
}

TEST(FlakeLayerTests, ARotatedContextStillDrawsEveryFlake) {
    PlainView rotated;
    // Turns the view about its middle, (20, 20), so that the dot near there stays in sight.
    cairo_translate(rotated.context.get(), 20, 20);
    cairo_rotate(rotated.context.get(), 0.3);
    cairo_translate(rotated.context.get(), -20, -20);
    useSceneCoordinates(rotated.context.get(), {0, 0, viewSide, viewSide});
    FlakeSprites cache;
    const std::vector<Flake> flakes{dot(18, 18, 4)};
    drawFlakes(rotated.context.get(), flakes, 0, cache);
    EXPECT_GT(paintedPixels(rotated.surface.get()), 8);
    // An empty cache shows that under rotation the flake was painted without a sprite.
    EXPECT_EQ(cache.count(), 0u);
}

TEST(FlakeLayerTests, SpritesAreMadeOncePerStep) {
    ZoomedView view;
    // Whole-point positions fall on whole pixels, and 3 and 3.01 are close enough to share a step,
    // so three dots need one sprite.
    view.draw({dot(10, 10, 3), dot(20, 10, 3), dot(10, 30, 3.01)});
    EXPECT_EQ(view.sprites.count(), 1u);
    // 10.1 points are 80.8 pixels. The changed fraction of a pixel needs a sprite of its own.
    view.draw({dot(10.1, 10, 3)});
    EXPECT_EQ(view.sprites.count(), 2u);
}

TEST(FlakeLayerTests, TheBlitStaysInsideTheClip) {
    PlainView clipped;
    // The clip is set before the scene transform, so its rectangle is in image pixels: columns 0
    // to 19.
    cairo_rectangle(clipped.context.get(), 0, 0, 20, viewSide);
    cairo_clip(clipped.context.get());
    useSceneCoordinates(clipped.context.get(), {0, 0, viewSide, viewSide});
    FlakeSprites cache;
    drawFlakes(clipped.context.get(), assortedFlakes(), 0, cache);
    EXPECT_GT(paintedPixels(clipped.surface.get(), 0, 0, 20, viewSide), 0);
    EXPECT_EQ(paintedPixels(clipped.surface.get(), 20, 0, 20, viewSide), 0);
}

} // namespace
} // namespace kelvane
