// The grid of an animation atlas: equal cells read row by row from the top left, each cell
// one evenly spaced phase of a looping cycle.
#pragma once

#include "platform/core/Geometry.h"

namespace resources {

// How the player turns a phase into a frame index: rounded to the nearest frame, or cut
// down to the frame whose interval holds the phase.
enum class FrameRounding { nearest, down };

struct AtlasLayout {
    int cellWidth = 0;  // pixels
    int cellHeight = 0; // pixels
    int columns = 0;
    int rows = 0;
    FrameRounding rounding = FrameRounding::nearest;

    int frameCount() const { return columns * rows; }
    int pixelWidth() const { return cellWidth * columns; }
    int pixelHeight() const { return cellHeight * rows; }
    // The pixel rectangle of a frame, top-left origin, y down.
    core::Rect cell(int frame) const;
    // The phase (0…1) a frame shows: the one the player maps onto the middle of its interval.
    double phase(int frame) const;
};

} // namespace resources
