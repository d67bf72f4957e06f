/*
 * Checks blurAlphaMask on a small alpha-only surface: each test fills a 9 x 9 square centred on
 * pixel (20, 20) of a 41 x 41 mask, blurs it in place and reads single pixels or the sum of all of
 * them.
 */
#include "kelvane/scene/drawing/CairoHandles.h"
#include "kelvane/scene/drawing/ShadowBlur.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

struct Mask {
    SurfaceHandle surface = makeImageSurface(CAIRO_FORMAT_A8, 41, 41);

    int at(int x, int y) {
        // Cairo may hold back drawing, so the flush has to come before the bytes are read
        // directly. Rows are found by the stride, which can exceed 41.
        cairo_surface_flush(surface.get());
        return cairo_image_surface_get_data(
            surface.get())[y * cairo_image_surface_get_stride(surface.get()) + x];
    }
    int total() {
        int sum = 0;
        for (int y = 0; y < 41; ++y) {
            for (int x = 0; x < 41; ++x) {
                sum += at(x, y);
            }
        }
        return sum;
    }
};

Mask squareInTheMiddle() {
    Mask mask;
    ContextHandle context(cairo_create(mask.surface.get()));
    cairo_rectangle(context.get(), 16, 16, 9, 9);
    cairo_fill(context.get());
    return mask;
}

TEST(ShadowBlurTests, SpreadsCoverageSymmetricallyAndKeepsItsAmount) {
    Mask mask = squareInTheMiddle();
    const int before = mask.total();
    blurAlphaMask(mask.surface.get(), 6);
    EXPECT_LT(mask.at(20, 20), 255);
    // Row 12 lies four pixels above the square's first row, 16, and row 28 four below its last,
    // 24.
    EXPECT_GT(mask.at(20, 12), 0);
    EXPECT_EQ(mask.at(20, 12), mask.at(20, 28));
    EXPECT_EQ(mask.at(12, 20), mask.at(28, 20));
    EXPECT_NEAR(mask.total(), before, before * 0.03);
    EXPECT_EQ(mask.at(0, 0), 0);
}

TEST(ShadowBlurTests, ARadiusOfZeroLeavesTheMaskAlone) {
    Mask mask = squareInTheMiddle();
    blurAlphaMask(mask.surface.get(), 0);
    EXPECT_EQ(mask.at(20, 20), 255);
    EXPECT_EQ(mask.at(15, 20), 0);
}

TEST(ShadowBlurTests, ARadiusWiderThanTheMaskSpreadsItEvenly) {
    Mask mask = squareInTheMiddle();
    blurAlphaMask(mask.surface.get(), 60);
    EXPECT_GT(mask.at(20, 20), 0);
    // The square's 81 x 255 = 20655 spread over 1681 pixels averages about 12, well under this
    // limit.
    EXPECT_LT(mask.at(20, 20), 60);
    EXPECT_GT(mask.at(0, 0), mask.at(20, 20) / 3);
}

} // namespace
} // namespace kelvane
