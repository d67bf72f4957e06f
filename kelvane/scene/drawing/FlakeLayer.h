// Draws a scene's falling flakes: dots and six-armed crystals in the colour of their size.
#pragma once

#include "kelvane/scene/Flake.h"
#include "kelvane/scene/drawing/FlakeSprites.h"

#include <cairo.h>
#include <span>

namespace kelvane {

// context: in scene coordinates (y up). Contexts that only translate and scale get sprites,
// blitted straight into the pixels of an image target; contexts that rotate or shear get
// the shapes as paths.
void drawFlakes(cairo_t* context, std::span<const Flake> flakes, double elapsedSeconds,
                FlakeSprites& sprites);

// What a flake looks like in scene coordinates.
FlakePlacement scenePlacement(const Flake& flake, double elapsedSeconds);

} // namespace kelvane
