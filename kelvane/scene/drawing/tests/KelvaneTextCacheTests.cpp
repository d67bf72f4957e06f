/*
 * Measures and draws short texts through KelvaneTextCache and checks sizes, the number of cached
 * entries and the painted pixels. Measuring and drawing go through the same cache, whose entries
 * are told apart by text and style, so a test can measure a text first and use its size to work
 * out where the drawn one must appear. Where a result is hard to state in pixels, such as centring
 * or an ellipsis, it is compared with a second canvas on which the expected picture was put
 * together by simpler calls. Each test starts with an empty cache of its own.
 */
#include "kelvane/scene/drawing/KelvaneTextCache.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"
#include "platform/core/Files.h"
#include "platform/core/TextDiagnostics.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::paintedPixels;
using testing::pixelAt;
using testing::samePixels;
using Style = KelvaneTextCache::Style;

const core::Colour white{1, 1, 1, 1};

// The drop of 2 is given only together with a blur, so the default style has no shadow and needs
// the smallest padding.
Style clockStyle(double blur = 0, double scale = 1) {
    return Style(24, KelvaneTextCache::Weight::semibold, KelvaneTextCache::Design::monospacedDigits,
                 white, blur, 0.75, blur > 0 ? 2 : 0, scale);
}

struct Canvas {
    SurfaceHandle surface = makeTestSurface(240, 80);
    ContextHandle context{cairo_create(surface.get())};
};

TEST(KelvaneTextCacheTests, EmptyTextHasNoSizeAndAddsNoEntry) {
    KelvaneTextCache cache;
    EXPECT_EQ(cache.size("", clockStyle()), core::Size{});
    EXPECT_EQ(cache.count(), 0u);
}

TEST(KelvaneTextCacheTests, WithTextDiagnosticsOnADamagedTextIsRecordedWithItsAttributes) {
    core::testing::TemporaryFolder folder;
    // Diagnostics are switched on for the class, not for one cache, so they have to be removed
    // again before other tests run.
    core::TextDiagnostics::install(folder / "diagnostics.log");
    KelvaneTextCache cache;
    // An intact text first: the single report expected below shows that it caused none.
    cache.size("12:30", clockStyle());
    // The byte 0xff never occurs in UTF-8. The text is the first attribute in the list, hence
    // index 0 in the report.
    cache.size("12:\xff", clockStyle());
    core::TextDiagnostics::remove();
    const std::string log = core::readFile(folder / "diagnostics.log").value_or("");
    EXPECT_NE(log.find("NIL OBJECT at index 0 of 11\n  entries: [0] string = <String>, "
                       "[1] font.size = <Number>, [2] foregroundColor.red = <Number>"),
              std::string::npos)
        << log;
    // Searches again from one character past the first report, so a second one would be found.
    EXPECT_EQ(log.find("NIL OBJECT", log.find("NIL OBJECT") + 1), std::string::npos);
}

TEST(KelvaneTextCacheTests, MeasuringTwiceRendersOnce) {
    KelvaneTextCache cache;
    const core::Size first = cache.size("12:30", clockStyle());
    EXPECT_GT(first.width, 20);
    EXPECT_GT(first.height, 20);
    EXPECT_EQ(cache.size("12:30", clockStyle()), first);
    EXPECT_EQ(cache.count(), 1u);
}

TEST(KelvaneTextCacheTests, StylesDifferingOnlyInScaleAreSeparateEntriesOfTheSameSize) {
    KelvaneTextCache cache;
    const core::Size single = cache.size("Mittwoch", clockStyle(0, 1));
    const core::Size doubled = cache.size("Mittwoch", clockStyle(0, 2));
    // The scale is part of the key, yet sizes are given in unscaled units: twice the pixels, the
    // same width and height.
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_NEAR(single.width, doubled.width, 1e-9);
    EXPECT_NEAR(single.height, doubled.height, 1e-9);
}

TEST(KelvaneTextCacheTests, ScaleBelowOneIsRaisedToOne) {
    EXPECT_EQ(clockStyle(0, 0.25).scale, 1);
    EXPECT_EQ(clockStyle(0, 0.25), clockStyle(0, 1));
}

TEST(KelvaneTextCacheTests, PaddingMakesRoomForBlurAndDrop) {
    EXPECT_EQ(clockStyle(0).padding(), 1);
    EXPECT_EQ(clockStyle(12).padding(), 15); // ceil(12 + 2) + 1
    // Blur and drop are added before rounding up: ceil(2.2 + 0.3) + 1 = 4. Rounding them one by
    // one would give 5.
    const Style fractional(10, KelvaneTextCache::Weight::regular, KelvaneTextCache::Design::system,
                           white, 2.2, 1, 0.3, 1);
    EXPECT_EQ(fractional.padding(), 4);
}

TEST(KelvaneTextCacheTests, DesignsComeFromRawValuesZeroToTwo) {
    EXPECT_EQ(KelvaneTextCache::designFromRawValue(0), KelvaneTextCache::Design::system);
    EXPECT_EQ(KelvaneTextCache::designFromRawValue(2), KelvaneTextCache::Design::monospacedDigits);
    // Values just outside the range on either side give no design instead of a wrong one.
    EXPECT_FALSE(KelvaneTextCache::designFromRawValue(3));
    EXPECT_FALSE(KelvaneTextCache::designFromRawValue(-1));
}

TEST(KelvaneTextCacheTests, TheSixHundredAndFirstKeyEmptiesTheCacheFirst) {
    KelvaneTextCache cache;
    // The keys "0" to "599" fill the cache to its limit without anything being dropped.
    for (int index = 0; index < 600; ++index) {
        cache.size(std::to_string(index), clockStyle());
    }
    EXPECT_EQ(cache.count(), 600u);
    cache.size("600", clockStyle());
    // The new key cleared the 600 old entries and was then stored itself. Asking for it again
    // finds it, so the count stays at 1.
    EXPECT_EQ(cache.count(), 1u);
    cache.size("600", clockStyle());
    EXPECT_EQ(cache.count(), 1u);
}

TEST(KelvaneTextCacheTests, InvalidUtf8IsDrawnWithoutFailing) {
    KelvaneTextCache cache;
    // The literal is split because a hex escape takes in every hex digit that follows: "\xfe2"
    // would be read as one escape.
    EXPECT_GT(cache
                  .size("1\xff\xfe"
                        "2",
                        clockStyle())
                  .width,
              0);
    Canvas canvas;
    // 0xc3 opens a two-byte character that never comes. Something must still be painted in its
    // place.
    cache.drawMonospaced(canvas.context.get(), "\xc3", {10, 10}, clockStyle());
    EXPECT_GT(paintedPixels(canvas.surface.get()), 0);
}

TEST(KelvaneTextCacheTests, AYUpContextDrawsTheSameUprightImageAsAYDownOne) {
    KelvaneTextCache cache;
    const Style style = clockStyle(3);
    Canvas down;
    cache.draw(down.context.get(), "Ag", {20, 15}, style, KelvaneTextCache::unlimitedWidth);

    Canvas up;
    // Puts the origin at the bottom of the 80 pixel canvas with y pointing up.
    cairo_translate(up.context.get(), 0, 80);
    cairo_scale(up.context.get(), 1, -1);
    const core::Size size = cache.size("Ag", style);
    // The image is larger than the text by the padding on each side, here ceil(3 + 2) + 1 = 6.
    // Drawn at y 15 in the y-down canvas it starts at row 9, so its bottom edge is at 71 -
    // imageHeight in y-up coordinates; the text position lies 6 further in, at 77 - imageHeight.
    const double imageHeight = 2 * style.padding() + std::ceil(size.height);
    // The same image rectangle, named by its bottom-left corner in y-up coordinates.
    const double y = 80 - 15 + 2 * style.padding() - imageHeight;
    cache.draw(up.context.get(), "Ag", {20, y}, style, KelvaneTextCache::unlimitedWidth);
    EXPECT_GT(paintedPixels(down.surface.get()), 0);
    EXPECT_TRUE(samePixels(down.surface.get(), up.surface.get()));
}

TEST(KelvaneTextCacheTests, WithoutBlurNothingButTheTextColourIsPainted) {
    KelvaneTextCache cache;
    for (double blur : {0.0, 4.0}) {
        Canvas canvas;
        cache.draw(canvas.context.get(), "08:15", {20, 20}, clockStyle(blur),
                   KelvaneTextCache::unlimitedWidth);
        int darkPixels = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 240; ++x) {
                const testing::Pixel pixel = pixelAt(canvas.surface.get(), x, y);
                // In premultiplied white, red equals alpha; where shadow shows, red is lower. The
                // margin of 8 leaves room for rounding.
                darkPixels += pixel.red + 8 < pixel.alpha ? 1 : 0;
            }
        }
        if (blur == 0) {
            EXPECT_EQ(darkPixels, 0);
        } else {
            // The blurred style shows that the count does pick up a shadow, so the zero above
            // means something.
            EXPECT_GT(darkPixels, 100);
        }
    }
}

TEST(KelvaneTextCacheTests, TheShadowFallsBelowTheTextAndSpreads) {
    KelvaneTextCache cache;
    Canvas plain;
    Canvas shadowed;
    cache.draw(plain.context.get(), "0", {20, 20}, clockStyle(0), 100);
    cache.draw(shadowed.context.get(), "0", {20, 20}, clockStyle(4), 100);
    EXPECT_GT(paintedPixels(shadowed.surface.get()), 2 * paintedPixels(plain.surface.get()));
    // Under the glyph's lowest painted row there is shadow but no text.
    int lowestRow = 0;
    for (int y = 0; y < 80; ++y) {
        if (paintedPixels(plain.surface.get(), 0, y, 240, 1) > 0) {
            lowestRow = y;
        }
    }
    // Starts two rows below the glyph, clear of its last painted row.
    EXPECT_GT(paintedPixels(shadowed.surface.get(), 0, lowestRow + 2, 240, 1), 0);
}

TEST(KelvaneTextCacheTests, MonospacedCharactersAreCentredInCellsOfTheDigitZero) {
    KelvaneTextCache cache;
    const Style style = clockStyle(0);
    Canvas monospaced;
    cache.drawMonospaced(monospaced.context.get(), "1 1", {10, 10}, style);

    const double cell = cache.size("0", style).width;
    const double one = cache.size("1", style).width;
    Canvas separate;
    // The space fills the second cell, so the second "1" starts two cells after the first. Half of
    // what the glyph leaves free in its cell goes to its left.
    for (double x : {10 + (cell - one) / 2, 10 + 2 * cell + (cell - one) / 2}) {
        cache.draw(separate.context.get(), "1", {x, 10}, style, KelvaneTextCache::unlimitedWidth);
    }
    EXPECT_TRUE(samePixels(monospaced.surface.get(), separate.surface.get()));
}

struct EllipsisCase {
    double cells; // width limit in cells of the digit "0"
    const char* shown;
};

// Only whole cells count and the ellipsis takes one: 3.5 cells hold two digits and the ellipsis,
// 1.9 cells the ellipsis alone. A text of exactly 5 cells fits in 5 and stays whole.
TEST(KelvaneTextCacheTests, AMonospacedTextTooWideForItsLimitKeepsWhatFitsAndAnEllipsis) {
    KelvaneTextCache cache;
    const Style style = clockStyle(3);
    const double cell = cache.size("0", style).width;
    for (const EllipsisCase& sample :
         {EllipsisCase{3.5, "12…"}, EllipsisCase{1.9, "…"}, EllipsisCase{5, "12:30"}}) {
        SCOPED_TRACE(sample.cells);
        Canvas limited;
        cache.drawMonospaced(limited.context.get(), "12:30", {10, 10}, style, sample.cells * cell);
        Canvas expected;
        cache.drawMonospaced(expected.context.get(), sample.shown, {10, 10}, style);
        EXPECT_GT(paintedPixels(limited.surface.get()), 0);
        EXPECT_TRUE(samePixels(limited.surface.get(), expected.surface.get()));
    }
}

TEST(KelvaneTextCacheTests, AWidthLimitTruncatesTheDrawnText) {
    KelvaneTextCache cache;
    const Style style = clockStyle(0);
    Canvas truncated;
    cache.draw(truncated.context.get(), "Wednesday, 30 December", {10, 10}, style, 80);
    // The text may use x 10 to 90. Column 91 is left out of both checks, and from column 92 on
    // nothing may be painted.
    EXPECT_GT(paintedPixels(truncated.surface.get(), 10, 0, 81, 80), 0);
    EXPECT_EQ(paintedPixels(truncated.surface.get(), 92, 0, 148, 80), 0);
    EXPECT_EQ(cache.count(), 1u);
}

} // namespace
} // namespace kelvane
