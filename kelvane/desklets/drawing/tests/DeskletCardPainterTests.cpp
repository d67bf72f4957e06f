#include "kelvane/desklets/drawing/DeskletCardPainter.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

using namespace std::chrono_literals;

const auto moment = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 7h + 5min;

SharedSurface paint(const DeskletCard& card, core::Size size) {
    SharedSurface surface = shareSurface(SurfaceHandle(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(size.width), int(size.height))));
    cairo_t* context = cairo_create(surface.get());
    paintDeskletCard(context, card, size, 1, moment);
    cairo_destroy(context);
    return surface;
}

TEST(DeskletCardPainter, TheCardIsATranslucentRoundedPanelWithItsHeading) {
    KelvaneLanguage::set(Language::english);
    DeskletCard card(DeskletKind::alarm);
    card.opacity = 0.4;
    const SharedSurface surface = paint(card, {300, 140});
    keepForInspection(surface.get(), "desklet-alarm");
    // The rounded corners stay clear.
    EXPECT_EQ(pixelAt(surface.get(), 1, 1).alpha, 0);
    EXPECT_EQ(pixelAt(surface.get(), 298, 138).alpha, 0);
    // Inside, away from any text: the dark blue at 40 % (premultiplied).
    const Pixel inside = pixelAt(surface.get(), 280, 125);
    EXPECT_NEAR(inside.alpha, 102, 1);
    EXPECT_NEAR(inside.blue, int(0.22 * 0.4 * 255), 2);
    // The heading, the clock and the alarm line put light text on it.
    EXPECT_GT(paintedPixels(surface.get(), 14, 10, 100, 14), 0);
    auto lightPixels = [&](int top, int height) {
        int light = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = 14; x < 200; ++x) {
                light += pixelAt(surface.get(), x, y).green > 150 ? 1 : 0;
            }
        }
        return light;
    };
    EXPECT_GT(lightPixels(10, 12), 20);  // "ALARM CLOCK"
    EXPECT_GT(lightPixels(25, 40), 200); // "7:05 AM" in 44 points
    EXPECT_GT(lightPixels(97, 14), 20);  // "No alarm set" below the date
}

TEST(DeskletCardPainter, TheNewestLoadValuesArePlottedAtTheRightEdgeOfTheirGraphs) {
    DeskletCard card(DeskletKind::load);
    card.opacity = 0; // only the lines and texts show
    card.append(LoadSample{std::nullopt, 0.5, {}});
    card.append(LoadSample{0.0, 0.5, {}});
    card.append(LoadSample{1.0, 0.5, {}});
    const SharedSurface surface = paint(card, {332, 184});
    keepForInspection(surface.get(), "desklet-load");
    // CPU box (14, 49, 304, 42): the line rises from 0 at x ≈ 310.9 to 1 at x = 316, y = 51;
    // the oldest sample has no value and leaves the rest of the box empty.
    EXPECT_GT(paintedPixels(surface.get(), 309, 49, 9, 42), 20);
    EXPECT_GT(pixelAt(surface.get(), 315, 51).alpha, 60);
    EXPECT_EQ(paintedPixels(surface.get(), 14, 49, 290, 42), 0);
    // Memory box (14, 120, 304, 42): level at one half, y = 162 − 2 − 19 = 141.
    EXPECT_GT(pixelAt(surface.get(), 312, 141).alpha, 60);
    EXPECT_EQ(pixelAt(surface.get(), 312, 130).alpha, 0);
}

} // namespace
} // namespace kelvane::testing
