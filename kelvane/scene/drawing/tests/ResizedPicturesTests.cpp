/*
 * Draws a small two-coloured picture through ResizedPictures and checks where it lands and how
 * many scaled copies are kept. Drawing happens between beginFrame and endFrame, and a copy lasts
 * only as long as frames go on using it, so the tests read the count after endFrame. Under a
 * rotated context the picture is painted without keeping a copy.
 */
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/ResizedPictures.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::pixelAt;

struct Canvas {
    SurfaceHandle surface = makeTestSurface(100, 50);
    ContextHandle context{cairo_create(surface.get())};
};

// A 20 × 10 picture: red on top, blue below.
SurfaceHandle twoBandPicture() {
    SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, 20, 10);
    ContextHandle context(cairo_create(image.get()));
    cairo_set_source_rgb(context.get(), 1, 0, 0);
    cairo_paint(context.get());
    cairo_set_source_rgb(context.get(), 0, 0, 1);
    cairo_rectangle(context.get(), 0, 5, 20, 5);
    cairo_fill(context.get());
    return image;
}

TEST(ResizedPicturesTests, APictureIsStretchedUprightIntoItsRectangleAtItsOpacity) {
    SurfaceHandle picture = twoBandPicture();
    // The rectangle leaves 10 points free above and below in the 50 high canvas, so flipping y
    // gives the same rows and one set of expectations serves both directions.
    for (const bool yUp : {false, true}) {
        SCOPED_TRACE(yUp);
        Canvas canvas;
        if (yUp) {
            useSceneCoordinates(canvas.context.get(), {0, 0, 100, 50});
        }
        ResizedPictures pictures;
        pictures.beginFrame();
        pictures.draw(canvas.context.get(), picture.get(), {10, 10, 80, 30}, 0.5);
        pictures.endFrame();
        // Rows 10…39 of the canvas in both cases: the red half on top.
        const testing::Pixel top = pixelAt(canvas.surface.get(), 50, 14);
        const testing::Pixel bottom = pixelAt(canvas.surface.get(), 50, 35);
        // Half opacity is 127.5 of 255, and premultiplied red has the same value as alpha.
        EXPECT_NEAR(top.alpha, 128, 1);
        EXPECT_NEAR(top.red, 128, 1);
        EXPECT_NEAR(bottom.blue, 128, 1);
        EXPECT_EQ(pixelAt(canvas.surface.get(), 50, 5).alpha, 0);
        EXPECT_EQ(pixelAt(canvas.surface.get(), 5, 25).alpha, 0);
    }
}

TEST(ResizedPicturesTests, CopiesLastWhileTheyAreUsedFrameAfterFrame) {
    SurfaceHandle picture = twoBandPicture();
    Canvas canvas;
    ResizedPictures pictures;
    for (int frame = 0; frame < 3; ++frame) {
        pictures.beginFrame();
        // The first picture moves by 0.3 a frame and the second stays put but has another opacity.
        // Two copies after each frame means that opacities are kept apart and that movement leaves
        // no old copies behind.
        pictures.draw(canvas.context.get(), picture.get(), {10.0 + frame * 0.3, 10, 40, 20}, 1);
        pictures.draw(canvas.context.get(), picture.get(), {10, 10, 40, 20}, 0.5);
        pictures.endFrame();
        EXPECT_EQ(pictures.count(), 2u);
    }
    pictures.beginFrame();
    // Only the new width is drawn in this frame, so both earlier copies go and one remains.
    pictures.draw(canvas.context.get(), picture.get(), {10, 10, 60, 20}, 1);
    pictures.endFrame();
    EXPECT_EQ(pictures.count(), 1u);
}

TEST(ResizedPicturesTests, ARotatedContextScalesThePictureAsItPaints) {
    SurfaceHandle picture = twoBandPicture();
    Canvas canvas;
    cairo_rotate(canvas.context.get(), 0.05);
    ResizedPictures pictures;
    pictures.beginFrame();
    pictures.draw(canvas.context.get(), picture.get(), {10, 5, 80, 30}, 1);
    pictures.endFrame();
    EXPECT_EQ(pictures.count(), 0u);
    // The rectangle covers 2400 pixels and stays inside the canvas at this small angle.
    EXPECT_GT(testing::paintedPixels(canvas.surface.get()), 1500);
}

} // namespace
} // namespace kelvane
