// Where the Christmas tree top of a bundled wallpaper lies in its picture frame, and the scale
// of the lights hung on it.
#pragma once

#include "platform/core/Geometry.h"

#include <string_view>

namespace kelvane {

struct TreeAnchor {
    core::Point top;       // view points
    double lightScale = 0; // tree-space units to view points
};

// frame: where the picture lies in the view; panorama pictures (names holding "Panorama") have
// their tree at (161, 163) of an 860 x 360 reference, the others at (48, 218) of 836 x 470.5,
// both counted from the top-left.
TreeAnchor kelvaneTreeAnchor(const core::Rect& frame, std::string_view wallpaperName);

} // namespace kelvane
