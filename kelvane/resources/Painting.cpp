/*
 * Wraps common Cairo steps for the painters: setting colours, filling and stroking simple shapes,
 * and mapping figure units onto a pixel cell. The shape helpers paint with whatever source is set,
 * so setColour comes first, and they discard any pending path when they draw. addSmoothCurve
 * instead only appends to the current path and leaves the painting to its caller.
 */
#include "kelvane/resources/Painting.h"

#include <algorithm>
#include <cstddef>
#include <numbers>

namespace resources {

void setColour(cairo_t* context, const core::Colour& colour, double alpha) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, alpha);
}

void fillEllipse(cairo_t* context, core::Point centre, double radiusX, double radiusY) {
    // A zero scale would make Cairo's matrix non-invertible and put the context into an error
    // state, which ends all further drawing on it.
    if (radiusX <= 0 || radiusY <= 0) {
        return;
    }
    cairo_save(context);
    cairo_translate(context, centre.x, centre.y);
    cairo_scale(context, radiusX, radiusY);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restoring before the fill keeps the ellipse, because the path is not part of Cairo's saved
    // state.
    cairo_restore(context);
    cairo_fill(context);
}

void strokeLimb(cairo_t* context, std::initializer_list<core::Point> points, double width) {
    cairo_new_path(context);
    for (const core::Point& point : points) {
        cairo_line_to(context, point.x, point.y);
    }
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

void fillPolygon(cairo_t* context, std::initializer_list<core::Point> points) {
    cairo_new_path(context);
    for (const core::Point& point : points) {
        cairo_line_to(context, point.x, point.y);
    }
    cairo_close_path(context);
    cairo_fill(context);
}

void addSmoothCurve(cairo_t* context, std::span<const core::Point> points, CurveEnd end) {
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    const bool closed = end == CurveEnd::closed;
    const auto at = [&](std::ptrdiff_t index) {
        const auto size = static_cast<std::ptrdiff_t>(count);
        if (closed) {
            // Adding size before the second % makes negative indices wrap: with five points, -1 %
            // 5 is -1 in C++, which becomes 4, the last point.
            return points[static_cast<std::size_t>(((index % size) + size) % size)];
        }
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, size - 1))];
    };
    if (closed) {
        cairo_move_to(context, points[0].x, points[0].y);
    } else {
        cairo_line_to(context, points[0].x, points[0].y);
    }
    const auto segments = static_cast<std::ptrdiff_t>(closed ? count : count - 1);
    for (std::ptrdiff_t index = 0; index < segments; ++index) {
        const core::Point before = at(index - 1);
        const core::Point from = at(index);
        const core::Point to = at(index + 1);
        const core::Point after = at(index + 2);
        // Control points lean along the line between a point's two neighbours, so adjoining
        // segments share a tangent. For x values 0, 6, 12 and 18, the segment from 6 to 12 gets
        // controls at 8 and 10.
        cairo_curve_to(context, from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6,
                       to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6, to.x, to.y);
    }
    if (closed) {
        cairo_close_path(context);
    }
}

void fillSmoothShape(cairo_t* context, std::initializer_list<core::Point> points) {
    cairo_new_path(context);
    addSmoothCurve(context, std::span<const core::Point>(points.begin(), points.size()),
                   CurveEnd::closed);
    cairo_fill(context);
}

core::Colour sideColour(const core::Colour& colour, BodySide side) {
    const core::Colour shade{0.05, 0.05, 0.12};
    return side == BodySide::far ? colour.mixedWith(shade, 0.36) : colour;
}

SpriteSpace::SpriteSpace(cairo_t* context, const core::Rect& pixelCell,
                         const core::Rect& referenceFrame)
    : drawing(context) {
    cairo_save(drawing);
    cairo_rectangle(drawing, pixelCell.minX(), pixelCell.minY(), pixelCell.width(),
                    pixelCell.height());
    cairo_clip(drawing);
    const double scaleX = pixelCell.width() / referenceFrame.width();
    const double scaleY = pixelCell.height() / referenceFrame.height();
    // Together with the negative y scale this turns the figure upright: for a cell ending at y =
    // 100, a frame starting at -5 and 2 pixels per point, y = 0 lands at 90.
    cairo_translate(drawing, pixelCell.minX() - referenceFrame.minX() * scaleX,
                    pixelCell.maxY() + referenceFrame.minY() * scaleY);
    cairo_scale(drawing, scaleX, -scaleY);
}

SpriteSpace::~SpriteSpace() {
    // Undoes the clip and the mapping, so any cairo_save made in between must have been restored
    // by now.
    cairo_restore(drawing);
}

} // namespace resources
