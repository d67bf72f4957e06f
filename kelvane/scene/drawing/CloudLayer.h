// Draws the clouds of a scene with the shared cloud picture.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/drawing/ResizedPictures.h"

#include <cairo.h>
#include <vector>

namespace kelvane {

// context: in scene coordinates (y up). Each cloud whose frame reaches into the bounds, in
// list order, at the weather's density times its own opacity; nothing without the picture.
void drawClouds(cairo_t* context, const KelvaneScene& scene, ResizedPictures& pictures);

// What drawClouds paints, as resized copies placed on the target's pixels, in the same order;
// none when the context does more than translate and scale.
std::optional<std::vector<ResizedPictures::Placed>>
placedClouds(cairo_t* context, const KelvaneScene& scene, ResizedPictures& pictures);

} // namespace kelvane
