// The lights and the star hung on the Christmas tree of a bundled wallpaper.
#pragma once

#include "kelvane/scene/TreeAnchor.h"

#include <cairo.h>

namespace kelvane {

// Five sagging garland rows of gold and red bulbs below a gold star, in tree space: the
// anchor's top is the origin and one unit is anchor.lightScale points. context: y up.
void drawChristmasLights(cairo_t* context, const TreeAnchor& anchor);
// Whether drawChristmasLights would paint anything inside the context's clip.
bool christmasLightsMeetClip(cairo_t* context, const TreeAnchor& anchor);

} // namespace kelvane
