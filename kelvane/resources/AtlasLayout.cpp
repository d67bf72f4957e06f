/*
 * Maps a frame index to its grid cell and to its phase in the loop.
 */
#include "kelvane/resources/AtlasLayout.h"

namespace resources {

core::Rect AtlasLayout::cell(int frame) const {
    const int column = frame % columns;
    const int row = frame / columns;
    return {static_cast<double>(column * cellWidth), static_cast<double>(row * cellHeight),
            static_cast<double>(cellWidth), static_cast<double>(cellHeight)};
}

double AtlasLayout::phase(int frame) const {
    // Of 8 frames, frame 3 shows 3.5 / 8 = 0.4375 when cut down and 3 / 8 = 0.375 when rounded.
    const double offset = rounding == FrameRounding::down ? 0.5 : 0.0;
    return (frame + offset) / frameCount();
}

} // namespace resources
