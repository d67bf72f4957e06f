/*
 * Paints one desklet card with cairo: a rounded background, then the face that fits the card's
 * kind. paintDeskletCard is the way in; it wraps the context in a CardText, which the faces use
 * for their texts and graphs. Each face works from the top down in fixed distances, and where a
 * clock or date may be shown, drawClock returns the height at which the rest continues. The card's
 * opacity affects the background, its border and the graph boxes, while texts and graph lines keep
 * their full colour.
 */
#include "kelvane/desklets/drawing/DeskletCardPainter.h"

#include "kelvane/scene/drawing/ClockText.h"
#include "kelvane/scene/drawing/KelvaneTextCache.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

using Design = KelvaneTextCache::Design;
using Weight = KelvaneTextCache::Weight;

const core::Colour ice{0.72, 0.92, 1.0, 1.0};
const core::Colour white{1, 1, 1, 1};
constexpr double margin = 14;
// Where values start on the load face; the facts of the system face use their own column below.
constexpr double valueColumn = 145;
constexpr double factValueColumn = 117;
// A label as long as a distribution's name ends before its value begins.
constexpr double factLabelWidth = factValueColumn - margin - 4;
constexpr double graphHeight = 42;
// A full graph is this many samples wide, which makes 59 steps between its edges.
constexpr double graphEntries = 60;

enum class Face { proportional, monospaced };

// Carries what the text calls of one painting have in common. It borrows the cairo context without
// owning it, so it must not outlive the paint call.
class CardText {
public:
    CardText(cairo_t* cardContext, double cardWidth, double pixelsPerPoint)
        : context(cardContext), width(cardWidth), scale(pixelsPerPoint) {}

    // Texts end 14 points before the card's right edge, or at maxWidth when that is less.
    void draw(std::string_view text, core::Point at, double size, Weight weight, Face face,
              const core::Colour& colour,
              double maxWidth = KelvaneTextCache::unlimitedWidth) const {
        const KelvaneTextCache::Style style(
            size, weight, face == Face::monospaced ? Design::monospaced : Design::system, colour, 3,
            1, 0, scale);
        // On a card 300 wide, a text at x 14 may take 272 and one at x 117 may take 169. A fact's
        // label is held to the smaller factLabelWidth, 99.
        const double limit = std::min(width - margin - at.x, maxWidth);
        auto& cache = KelvaneTextCache::shared();
        if (face == Face::monospaced) {
            cache.drawMonospaced(context, text, at, style, limit);
        } else {
            cache.draw(context, text, at, style, limit);
        }
    }

    double cardWidth() const { return width; }
    cairo_t* cairo() const { return context; }

private:
    cairo_t* context;
    double width;
    double scale;
};

ClockLanguage clockLanguage() {
    return KelvaneLanguage::english() ? ClockLanguage::english : ClockLanguage::german;
}

void roundedRectangle(cairo_t* context, const core::Rect& rect, double radius) {
    const double x = rect.minX();
    const double y = rect.minY();
    const double w = rect.width();
    const double h = rect.height();
    // Without a new sub-path, cairo would draw a line from any current point to the first arc. The
    // arcs run clockwise from the top right corner, cairo joins them with the straight sides, and
    // closing the path adds the left one.
    cairo_new_sub_path(context);
    cairo_arc(context, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(context, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(context, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(context, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(context);
}

void paintBackground(cairo_t* context, core::Size bounds, double opacity) {
    // The border is 1 wide and centred on its path, so the half-unit inset keeps all of it inside
    // the bounds: at the left it covers 0 to 1.
    roundedRectangle(context, core::Rect(0.5, 0.5, bounds.width - 1, bounds.height - 1), 14);
    cairo_set_source_rgba(context, 0.04, 0.12, 0.22, opacity);
    // Keeps the path, which the border below strokes again.
    cairo_fill_preserve(context);
    cairo_set_source_rgba(context, ice.red, ice.green, ice.blue, opacity * 0.7);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
}

void heading(const CardText& text, std::string_view title) {
    text.draw(title, {margin, 10}, 11, Weight::semibold, Face::proportional, ice);
}

// The optional time and date lines from top; answers the y below them.
double drawClock(const CardText& text, const DeskletCard& card, double top, double size,
                 std::chrono::system_clock::time_point now) {
    double y = top;
    if (card.showsClock) {
        const std::string time = card.showsSeconds ? timeWithSecondsText(now, clockLanguage())
                                                   : shortTimeText(now, clockLanguage());
        text.draw(time, {margin, y}, size, Weight::semibold, Face::monospaced, ice);
        // Moves on only when the time was drawn, so a hidden clock leaves no gap. On the system
        // face, 27 becomes 67 after a clock of size 34, and 84 after the date.
        y += size + 6;
    }
    if (card.showsDate) {
        text.draw(fullDateText(now, clockLanguage()), {margin, y}, 12, Weight::regular,
                  Face::proportional, white);
        return y + 17;
    }
    return y;
}

void paintGraph(const CardText& text, const core::Rect& box,
                const std::vector<std::optional<double>>& series, double scale, double opacity) {
    cairo_t* context = text.cairo();
    roundedRectangle(context, box, 5);
    cairo_set_source_rgba(context, 0, 0, 0, opacity * 0.7);
    cairo_fill(context);
    // The fill above has used up the box's path, so the line starts on an empty one.
    const double count = double(series.size());
    bool drawing = false;
    for (std::size_t index = 0; index < series.size(); ++index) {
        if (!series[index]) {
            // A missing sample breaks the line: the next value starts a new piece instead of being
            // joined across the gap.
            drawing = false;
            continue;
        }
        // Counts back from the newest sample, which sits 2 inside the right edge, so a short
        // history grows from the right. In a box 272 wide a step is 268 / 59, about 4.5, and the
        // 60th sample back lands 2 inside the left edge. A longer series would run out of the box.
        const double x =
            box.maxX() - 2 - (box.width() - 4) * (count - 1 - double(index)) / (graphEntries - 1);
        // Values above the scale are held at the top. In a box from 49 to 91, half the scale is
        // drawn at 89 - 19 = 70.
        const double y =
            box.maxY() - 2 - std::min(*series[index] / scale, 1.0) * (box.height() - 4);
        if (drawing) {
            cairo_line_to(context, x, y);
        } else {
            cairo_move_to(context, x, y);
        }
        drawing = true;
    }
    cairo_set_line_width(context, 1.4);
    setSourceColour(context, ice);
    cairo_stroke(context);
}

void row(const CardText& text, double y, std::string_view label, std::string_view value) {
    text.draw(label, {margin, y}, 12, Weight::regular, Face::proportional, white);
    text.draw(value, {valueColumn, y}, 11, Weight::regular, Face::monospaced, ice);
}

core::Rect graphBox(const CardText& text, double labelY) {
    // The box covers 18 to 60 below the label's y, which leaves 11 free before the next row on the
    // load face, 71 further down.
    return core::Rect(margin, labelY + 18, text.cardWidth() - 2 * margin, graphHeight);
}

void paintSystemFace(const CardText& text, const DeskletCard& card,
                     std::chrono::system_clock::time_point now) {
    heading(text, kelvaneText("SYSTEMINFO", "SYSTEM INFORMATION"));
    const double below = drawClock(text, card, 27, 34, now);
    for (std::size_t index = 0; index < card.facts.size(); ++index) {
        // With clock and date the first fact is at 84 + 7 = 91, with neither at 34. Seventeen
        // facts then end with a line at 347 or 290, so the card's height has to allow for that.
        const double y = below + 7 + 16 * double(index);
        text.draw(card.facts[index].label, {margin, y}, 11, Weight::regular, Face::proportional,
                  ice, factLabelWidth);
        text.draw(card.facts[index].value, {factValueColumn, y}, 11, Weight::regular,
                  Face::monospaced, white);
    }
}

void paintAlarmFace(const CardText& text, const DeskletCard& card,
                    std::chrono::system_clock::time_point now) {
    heading(text, kelvaneText("WECKER", "ALARM CLOCK"));
    // The larger clock moves the alarm text to y 80, or to 97 when the date is shown as well.
    const double below = drawClock(text, card, 23, 44, now);
    text.draw(card.alarmText, {margin, below + 7}, 12, Weight::regular, Face::proportional, ice);
}

// Picks one share out of each sample through a member pointer, so CPU and memory use the same
// code. Absent values stay in the list, as paintGraph needs them to keep its spacing and show
// gaps.
std::vector<std::optional<double>> series(const std::deque<LoadSample>& history,
                                          std::optional<double> LoadSample::*share) {
    std::vector<std::optional<double>> values;
    for (const LoadSample& sample : history) {
        values.push_back(sample.*share);
    }
    return values;
}

void paintLoadFace(const CardText& text, const DeskletCard& card) {
    heading(text, kelvaneText("SYSTEMLAST", "SYSTEM LOAD"));
    const auto& history = card.history();
    // Before the first sample, an empty one stands in with both shares absent, as back() on an
    // empty history is undefined.
    const LoadSample newest = history.empty() ? LoadSample{} : history.back();
    row(text, 31, "CPU", percentText(newest.cpu));
    paintGraph(text, graphBox(text, 31), series(history, &LoadSample::cpu), 1, card.opacity);
    row(text, 102, kelvaneText("Arbeitsspeicher", "Memory"), percentText(newest.memory));
    paintGraph(text, graphBox(text, 102), series(history, &LoadSample::memory), 1, card.opacity);
    const std::vector<NetworkRow> rows = networkRows(history);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Continues the spacing of 31 and 102 above: links appear at 173, 244, 315 and so on, so
        // each one needs 71 more of the card's height.
        const double y = 173 + 71 * double(index);
        row(text, y, rows[index].label, rows[index].value);
        paintGraph(text, graphBox(text, y), rows[index].series, rows[index].scale, card.opacity);
    }
}

} // namespace

void paintDeskletCard(cairo_t* context, const DeskletCard& card, core::Size bounds,
                      double backingScale, std::chrono::system_clock::time_point now) {
    // Paired with the restore at the end, so the colours and line widths set while painting do not
    // reach the caller's later drawing.
    cairo_save(context);
    paintBackground(context, bounds, card.opacity);
    const CardText text(context, bounds.width, backingScale);
    // The background is already painted, so a new kind without a case here would show as an empty
    // card.
    switch (card.kind()) {
    case DeskletKind::system:
        paintSystemFace(text, card, now);
        break;
    case DeskletKind::load:
        paintLoadFace(text, card);
        break;
    case DeskletKind::alarm:
        paintAlarmFace(text, card, now);
        break;
    }
    cairo_restore(context);
}

} // namespace kelvane
