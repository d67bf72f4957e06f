#include "kelvane/resources/Painting.h"

#include <numbers>

namespace resources {

void setColour(cairo_t* context, const Colour& colour, double alpha) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, alpha);
}

void fillEllipse(cairo_t* context, core::Point centre, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0) {
        return;
    }
    cairo_save(context);
    cairo_translate(context, centre.x, centre.y);
    cairo_scale(context, radiusX, radiusY);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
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

SpriteSpace::SpriteSpace(cairo_t* context, const core::Rect& pixelCell,
                         const core::Rect& referenceFrame)
    : drawing(context) {
    cairo_save(drawing);
    cairo_rectangle(drawing, pixelCell.minX(), pixelCell.minY(), pixelCell.width(),
                    pixelCell.height());
    cairo_clip(drawing);
    const double scaleX = pixelCell.width() / referenceFrame.width();
    const double scaleY = pixelCell.height() / referenceFrame.height();
    cairo_translate(drawing, pixelCell.minX() - referenceFrame.minX() * scaleX,
                    pixelCell.maxY() + referenceFrame.minY() * scaleY);
    cairo_scale(drawing, scaleX, -scaleY);
}

SpriteSpace::~SpriteSpace() {
    cairo_restore(drawing);
}

} // namespace resources
