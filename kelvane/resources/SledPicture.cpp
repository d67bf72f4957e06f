/*
 * Paints the sled as one picture in layers, each able to cover what was drawn before it. Shapes
 * are given in reference points with y growing upwards, and SpriteSpace relates them to canvas
 * pixels through referenceFrame. paintSledPicture fixes the order: traces and far runner at the
 * back, then cargo, body, lantern and near runner. The drawing functions share one cairo context,
 * so each sets its own colours and line widths instead of relying on what the last one left.
 */
#include "kelvane/resources/SledPicture.h"

#include "kelvane/resources/Painting.h"
#include "kelvane/scene/drawing/CairoHandles.h"

#include <array>
#include <numbers>

namespace resources {
namespace {

// Where the walk draws the sled, in reference points relative to the sled's reference point.
const core::Rect referenceFrame{-39.4, -0.74, 115.4, 47.2};

const core::Colour iron{0.22, 0.15, 0.1};
const core::Colour paint{0.72, 0.1, 0.12};
const core::Colour gold{0.97, 0.78, 0.32};
const core::Colour burlap{0.68, 0.53, 0.35};
const core::Colour leather{0.3, 0.18, 0.1};
// Used only for mixing into the other colours, which gives the shaded parts of the same material.
const core::Colour night{0.05, 0.05, 0.1};

// One outline serves both runners. lift moves every point up, so the far runner at 1.3 shows above
// the near one at 0 and the pair gains depth.
void drawRunner(cairo_t* context, double lift, const core::Colour& colour) {
    const std::array<core::Point, 7> runner{{{-39.2, 2.2 + lift},
                                             {-37.0, 0.6 + lift},
                                             {40.0, 0.6 + lift},
                                             {46.0, 2.4 + lift},
                                             {47.0, 7.0 + lift},
                                             {44.0, 10.6 + lift},
                                             {41.6, 9.0 + lift}}};
    setColour(context, colour);
    cairo_new_path(context);
    addSmoothCurve(context, runner, CurveEnd::open);
    cairo_set_line_width(context, 1.3);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(context);
    // The near struts end at 6.4, past the body's lower edge at 6.0, so no gap opens. The far ones
    // end at 7.7, where the body painted later hides their tops.
    for (const double x : {-31.0, -12.0, 8.0, 27.0}) {
        strokeLimb(context, {{x, 0.8 + lift}, {x + 0.8, 6.4 + lift}}, 1.2);
    }
}

void drawBody(cairo_t* context) {
    setColour(context, paint);
    fillSmoothShape(context, {{-37.0, 6.0},
                              {35.0, 6.0},
                              {41.0, 9.0},
                              {43.6, 15.6},
                              {40.2, 17.6},
                              {36.0, 14.0},
                              {-28.0, 13.6},
                              {-31.0, 24.0},
                              {-35.6, 27.4},
                              {-38.6, 24.0},
                              {-38.0, 12.0}});
    setColour(context, paint.mixedWith(night, 0.35));
    fillPolygon(context, {{-36.0, 6.2}, {35.0, 6.2}, {36.5, 7.6}, {-36.4, 7.6}});
    setColour(context, gold);
    const std::array<core::Point, 4> trim{{{-36.4, 12.6}, {0.0, 12.9}, {35.0, 13.0}, {41.4, 16.2}}};
    cairo_new_path(context);
    addSmoothCurve(context, trim, CurveEnd::open);
    cairo_set_line_width(context, 0.7);
    cairo_stroke(context);
    const std::array<core::Point, 5> scroll{
        {{-36.8, 13.5}, {-37.4, 22.5}, {-35.4, 25.8}, {-33.6, 23.8}, {-35.2, 22.4}}};
    // The stroke above emptied the path but left the gold and the 0.7 width in force, so the
    // scroll needs only new points.
    cairo_new_path(context);
    addSmoothCurve(context, scroll, CurveEnd::open);
    cairo_stroke(context);
}

void drawParcel(cairo_t* context, const core::Rect& box, const core::Colour& wrapping,
                const core::Colour& ribbon) {
    setColour(context, wrapping);
    cairo_rectangle(context, box.minX(), box.minY(), box.width(), box.height());
    cairo_fill(context);
    setColour(context, wrapping.mixedWith(night, 0.3));
    // The shaded side takes the right 22% of the box: on a parcel from -4 to 8 it starts at 8 -
    // 2.64 = 5.36.
    cairo_rectangle(context, box.maxX() - box.width() * 0.22, box.minY(), box.width() * 0.22,
                    box.height());
    cairo_fill(context);
    setColour(context, ribbon);
    // Both bands go into one path and one fill. They wind the same way, so their crossing stays
    // filled under cairo's default rule. They are 1 point wide whatever the size of the box.
    cairo_rectangle(context, box.midX() - 0.5, box.minY(), 1.0, box.height());
    cairo_rectangle(context, box.minX(), box.midY() - 0.5, box.width(), 1.0);
    cairo_fill(context);
}

void drawCargo(cairo_t* context) {
    setColour(context, burlap);
    fillSmoothShape(context, {{-27.0, 13.6},
                              {-5.0, 13.6},
                              {-4.0, 22.0},
                              {-10.0, 29.5},
                              {-16.5, 31.0},
                              {-23.0, 29.0},
                              {-28.0, 21.0}});
    setColour(context, burlap.mixedWith(night, 0.3));
    fillSmoothShape(context,
                    {{-9.0, 14.0}, {-5.0, 14.0}, {-4.2, 21.5}, {-8.5, 27.5}, {-9.5, 20.0}});
    setColour(context, burlap.mixedWith(gold, 0.3));
    strokeLimb(context, {{-18.5, 31.0}, {-16.2, 33.2}, {-14.2, 31.2}}, 0.9);
    // The parcels are stacked by their numbers: the second starts at x = -4 + 12 = 8, and the
    // third rests at y = 13.6 + 11.4 = 25. Moving or resizing the first means moving the others.
    drawParcel(context, {-4.0, 13.6, 12.0, 11.4}, {0.16, 0.46, 0.3}, gold);
    drawParcel(context, {8.0, 13.6, 10.0, 8.0}, {0.2, 0.34, 0.66}, {0.86, 0.2, 0.2});
    drawParcel(context, {-2.0, 25.0, 8.0, 5.5}, {0.84, 0.18, 0.2}, {0.97, 0.95, 0.9});
}

void drawLantern(cairo_t* context) {
    // Centre of both the glow and the glass pane, which spans 38.4 to 40.8 across and 25 to 29 up.
    const core::Point light{39.6, 27.0};
    const kelvane::PatternHandle glow(
        cairo_pattern_create_radial(light.x, light.y, 0.5, light.x, light.y, 7.5));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1.0, 0.85, 0.5, 0.55);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1.0, 0.75, 0.4, 0);
    cairo_set_source(context, glow.get());
    // The radius matches the gradient's outer circle, where alpha reaches 0, so the glow has no
    // visible rim. cairo_arc would draw a line from a leftover current point, so the path must be
    // empty here.
    cairo_arc(context, light.x, light.y, 7.5, 0, 2 * std::numbers::pi);
    cairo_fill(context);
    setColour(context, iron);
    strokeLimb(context, {{38.2, 14.5}, {38.8, 30.6}, {39.6, 31.0}}, 0.8);
    fillPolygon(context, {{38.0, 29.4}, {41.2, 29.4}, {39.6, 30.8}});
    setColour(context, {1.0, 0.86, 0.52});
    cairo_rectangle(context, 38.4, 25.0, 2.4, 4.0);
    cairo_fill(context);
    setColour(context, iron);
    cairo_rectangle(context, 38.2, 24.6, 2.8, 0.6);
    cairo_fill(context);
}

void drawTraces(cairo_t* context) {
    setColour(context, leather);
    // Both traces end at x = 76, the right edge of referenceFrame (-39.4 + 115.4), so they run
    // right up to the picture's border.
    strokeLimb(context, {{41.0, 11.6}, {58.0, 15.2}, {76.0, 20.4}}, 0.8);
    setColour(context, leather.mixedWith(night, 0.35));
    strokeLimb(context, {{40.6, 9.6}, {58.0, 13.4}, {76.0, 18.8}}, 0.7);
}

} // namespace

std::expected<Canvas, core::Error> paintSledPicture() {
    auto canvas = Canvas::create(sledPictureWidth, sledPictureHeight);
    if (!canvas) {
        return canvas;
    }
    cairo_t* context = canvas->context();
    const SpriteSpace space(context, {0, 0, sledPictureWidth, sledPictureHeight}, referenceFrame);
    drawTraces(context);
    drawRunner(context, 1.3, iron.mixedWith(night, 0.4));
    drawCargo(context);
    // Painted after the cargo so that the body's upper edge, around 13.6 to 14, covers the bottoms
    // of the sack and parcels and the load seems to sit inside.
    drawBody(context);
    drawLantern(context);
    drawRunner(context, 0, iron);
    return canvas;
}

} // namespace resources
