// Draws a scene's falling flakes: dots and six-armed crystals in the colour of their size.
#pragma once

#include "kelvane/scene/Flake.h"
#include "kelvane/scene/drawing/FlakeSprites.h"
#include "kelvane/scene/drawing/PixelMapping.h"
#include "kelvane/scene/drawing/SpriteBlit.h"

#include <cairo.h>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelvane {

// context: in scene coordinates (y up). Contexts that only translate and scale get sprites,
// blitted straight into the pixels of an image target; contexts that rotate or shear get
// the shapes as paths.
void drawFlakes(cairo_t* context, std::span<const Flake> flakes, double elapsedSeconds,
                FlakeSprites& sprites);

// A frame's flakes as sprites on a pixel target, listed by the bands of target rows they touch,
// so that a frame paints band by band while a band's pixels are still in cache. Within a band
// the sprites keep the flakes' order, so overlapping flakes blend as when drawn one by one.
class FlakeBands {
public:
    static constexpr int rowsPerBand = 32;

    // The target's bands, and where in them each flake's sprite lies; targetHeight in pixels.
    void place(std::span<const Flake> flakes, double elapsedSeconds, const AxisMapping& mapping,
               int targetHeight, FlakeSprites& sprites);
    // Source-over of the sprites touching the band, cut to the target's writable pixels.
    void blit(const PixelTarget& target, int band) const;
    int bandCount() const { return static_cast<int>(bandStarts.size()) - 1; }

private:
    std::vector<PlacedSprite> placed;
    std::vector<std::uint32_t> bandStarts; // into inBands, one past the last band at the end
    std::vector<std::uint32_t> inBands;    // indices into placed, band after band
};

// The pixels of the context's target inside its clip's bounding box, when the target is an
// ARGB32 image (whose pixels sprites are blitted into); none for other targets.
std::optional<PixelTarget> pixelTargetOf(cairo_t* context, const AxisMapping& mapping);

// What a flake looks like in scene coordinates.
FlakePlacement scenePlacement(const Flake& flake, double elapsedSeconds);

} // namespace kelvane
