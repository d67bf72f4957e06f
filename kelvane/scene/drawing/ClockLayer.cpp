/*
 * Draws the time and date around a centre that moves on a circle. drawClock formats both texts,
 * measures them in the styles it later draws with, and hands the sizes to clockCentre. Measuring
 * has to come first, because the room left around the texts limits the orbit's radius.
 */
#include "kelvane/scene/drawing/ClockLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

constexpr core::Colour clockColour{0.78, 0.93, 1, 1};
constexpr double orbitSeconds = 150;

struct ClockStyles {
    KelvaneTextCache::Style time;
    KelvaneTextCache::Style date;
};

ClockStyles clockStyles(const core::Rect& bounds, const DrawContext& drawContext) {
    // A 400 x 300 view gives 48; large views stop at 96 and tiny ones at 15.
    const double textSize =
        std::max(std::min({bounds.height() * 0.16, bounds.width() * 0.16, 96.0}), 15.0);
    // Without a window the texts are rendered sharp enough for a high-density screen.
    const double scale = std::max(drawContext.backingScale.value_or(2), 1.0);
    using Cache = KelvaneTextCache;
    return {Cache::Style(textSize, Cache::Weight::semibold, Cache::Design::monospacedDigits,
                         clockColour, 12, 0.75, 2, scale),
            Cache::Style(textSize * 0.27, Cache::Weight::medium, Cache::Design::system, clockColour,
                         12, 0.75, 2, scale)};
}

} // namespace

core::Point clockCentre(const core::Rect& bounds, double elapsedSeconds, core::Size timeSize,
                        core::Size dateSize) {
    const double widerText = std::max(timeSize.width, dateSize.width);
    // The tightest limit wins. In a 400 x 200 view with texts 300 wide and 130 high together, the
    // sides leave 42 and the height leaves 27, so the radius is 27. A negative rest becomes 0,
    // which holds the clock still.
    const double radius =
        std::max(std::min({(bounds.width() - widerText) * 0.5 - 8,
                           (bounds.height() - timeSize.height - dateSize.height) * 0.5 - 8, 80.0}),
                 0.0);
    // After 37.5 seconds the centre has gone a quarter turn, from the right to the top.
    const double angle = elapsedSeconds * 2 * std::numbers::pi / orbitSeconds;
    return {bounds.midX() + radius * std::cos(angle),
            bounds.height() * 0.5 + radius * std::sin(angle)};
}

void drawClock(cairo_t* context, const KelvaneScene& scene, const DrawContext& drawContext,
               KelvaneTextCache& texts) {
    const core::Rect& bounds = scene.bounds();
    const ClockStyles styles = clockStyles(bounds, drawContext);
    const std::string time = shortTimeText(drawContext.now, drawContext.language);
    const std::string date = fullDateText(drawContext.now, drawContext.language);
    const core::Size timeSize = texts.size(time, styles.time);
    const core::Size dateSize = texts.size(date, styles.date);
    const core::Point centre = clockCentre(bounds, scene.elapsed(), timeSize, dateSize);
    texts.draw(context, time, {centre.x - timeSize.width / 2, centre.y}, styles.time,
               KelvaneTextCache::unlimitedWidth);
    // With y up, subtracting the date's height places it under the time.
    texts.draw(context, date, {centre.x - dateSize.width / 2, centre.y - dateSize.height},
               styles.date, KelvaneTextCache::unlimitedWidth);
}

} // namespace kelvane
