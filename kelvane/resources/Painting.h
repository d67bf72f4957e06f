// Small Cairo drawing helpers shared by the painters: colours, ellipses, limbs and the
// mapping from a figure's reference points onto the pixels of one atlas cell.
#pragma once

#include "platform/core/Colour.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <initializer_list>
#include <span>

namespace resources {

void setColour(cairo_t* context, const core::Colour& colour, double alpha = 1);
void fillEllipse(cairo_t* context, core::Point centre, double radiusX, double radiusY);
// A round-capped stroke through the points, width in the current user space.
void strokeLimb(cairo_t* context, std::initializer_list<core::Point> points, double width);
// A closed path through the points, filled.
void fillPolygon(cairo_t* context, std::initializer_list<core::Point> points);
// A smooth curve through the points (Catmull-Rom as Bézier segments), added to the current
// path; closed curves also join the last point back to the first.
enum class CurveEnd { open, closed };
void addSmoothCurve(cairo_t* context, std::span<const core::Point> points, CurveEnd end);
void fillSmoothShape(cairo_t* context, std::initializer_list<core::Point> points);

// Figures are seen from the side; what is on the far side of the body lies in its shade.
enum class BodySide { near, far };
core::Colour sideColour(const core::Colour& colour, BodySide side);

// While alive, user space is the figure's reference points (y up) so that referenceFrame
// fills pixelCell (given with a top-left origin, y down) exactly; drawing is clipped to it.
class SpriteSpace {
public:
    SpriteSpace(cairo_t* context, const core::Rect& pixelCell, const core::Rect& referenceFrame);
    SpriteSpace(const SpriteSpace&) = delete;
    SpriteSpace& operator=(const SpriteSpace&) = delete;
    ~SpriteSpace();

private:
    cairo_t* drawing;
};

} // namespace resources
