// Clouds composited straight into the pixels of one piece of a frame, with the pixels Cairo's
// over gives: where the piece is cleared first, the first cloud on a pixel is copied (over a
// transparent pixel it is itself) and only the clouds after it are blended, so cloudy pixels
// are written once instead of cleared and blended.
#pragma once

#include "kelvane/scene/drawing/SpriteBlit.h"

#include <span>

namespace kelvane {

enum class CloudGround {
    clear,  // the writable pixels count as transparent, whatever they hold
    painted // the clouds go over what the writable pixels hold
};

// The clouds in order over the target's writable pixels.
void paintCloudPixels(const PixelTarget& target, std::span<const PlacedImage> clouds,
                      CloudGround ground);

} // namespace kelvane
