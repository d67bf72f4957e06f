/*
 * Paints each print as a handful of ovals whose opacity falls as its cover rises. For each print
 * the context is moved to its place in the picture, scaled to reference points and turned, so the
 * shapes themselves are fixed numbers around the origin. Context changes are undone after each
 * print.
 */
#include "kelvane/scene/drawing/TrackDrawing.h"

#include "kelvane/scene/drawing/Colour.h"

#include <numbers>

namespace kelvane {
namespace {

constexpr core::Colour printColour{0.17, 0.34, 0.52, 0.48};
constexpr double highlightShare = 0.65; // of the print's alpha, for the boot's lit rim
constexpr double runnerEdgeShare = 0.8; // of the print's alpha, for the runner's far edge

// All the ovals go into one path and are filled once, so where two overlap, as in the boot, the
// translucent colour is not laid on twice.
void fillOvals(cairo_t* context, std::initializer_list<core::Rect> ovals,
               const core::Colour& colour) {
    for (const core::Rect& oval : ovals) {
        addOval(context, oval);
    }
    setSourceColour(context, colour);
    cairo_fill(context);
}

core::Colour withAlpha(core::Colour colour, double alpha) {
    colour.alpha = alpha;
    return colour;
}

// Shapes in reference points around the print's position.
void drawShape(cairo_t* context, TrackKind kind, double alpha) {
    const core::Colour colour = withAlpha(printColour, alpha);
    switch (kind) {
    case TrackKind::boot:
        fillOvals(context, {{-3.3, -1.1, 7.4, 2.3}, {0.4, -0.95, 3.2, 1.9}}, colour);
        // A bare print has alpha 0.48, so its white rim gets 0.48 × 0.65 = 0.312 and fades along
        // with the rest.
        fillOvals(context, {{-3, -1.25, 6.1, 0.55}}, core::Colour{1, 1, 1, alpha * highlightShare});
        break;
    case TrackKind::paw:
        fillOvals(context,
                  {{-1.8, -0.7, 2.9, 1.4},
                   {0.8, 0.4, 0.9, 0.7},
                   {1.4, -0.5, 0.9, 0.7},
                   {0.7, -1.2, 0.9, 0.7}},
                  colour);
        break;
    case TrackKind::hoof:
        fillOvals(context, {{-1.3, -0.6, 1.4, 1.2}, {0, -0.6, 1.4, 1.2}}, colour);
        break;
    case TrackKind::runner:
        fillOvals(context, {{-2.2, -0.35, 4.4, 0.7}}, colour);
        fillOvals(context, {{-2.2, 1.5, 4.4, 0.55}}, withAlpha(colour, alpha * runnerEdgeShare));
        break;
    }
}

} // namespace

void addOval(cairo_t* context, const core::Rect& rect) {
    // Scaling by a zero width or height would put the context into an error state and stop all
    // later drawing on it.
    if (rect.isEmpty()) {
        return;
    }
    cairo_save(context);
    cairo_translate(context, rect.midX(), rect.midY());
    cairo_scale(context, rect.width() / 2, rect.height() / 2);
    // Without a new sub-path, the arc would be joined by a line to the previous oval.
    cairo_new_sub_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(context);
    // Restoring the matrix leaves the path alone, since Cairo does not save paths with its state;
    // the unit circle stays an oval.
    cairo_restore(context);
}

void drawTracks(cairo_t* context, const std::vector<Track>& tracks, const core::Rect& picture,
                double unit) {
    for (const Track& track : tracks) {
        // Half cover gives 0.5 × 0.48 = 0.24; a print with full cover is skipped.
        const double alpha = (1 - track.cover) * printColour.alpha;
        if (alpha <= 0) {
            continue;
        }
        cairo_save(context);
        // A track's x and y are shares of the picture's size, so prints keep their place when the
        // picture is resized.
        cairo_translate(context, picture.minX() + track.x * picture.width(),
                        picture.minY() + track.y * picture.height());
        cairo_scale(context, unit, unit);
        if (track.angle != 0) {
            cairo_rotate(context, track.angle);
        }
        drawShape(context, track.kind, alpha);
        cairo_restore(context);
    }
}

} // namespace kelvane
