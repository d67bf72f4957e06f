// Compositing small premultiplied ARGB32 sprites and images straight into an image surface's
// pixels, which for thousands of flakes is far cheaper than one Cairo call chain per sprite.
#pragma once

#include "kelvane/scene/drawing/FlakeSprites.h"
#include "platform/core/PixelRect.h"

#include <cstdint>

namespace kelvane {

struct PixelTarget {
    std::uint8_t* pixels = nullptr; // premultiplied ARGB32, native-endian words
    int stride = 0;
    core::PixelRect writable; // the pixels that may be written
};

// An ARGB32 image's premultiplied pixels, read only, and the target pixel its top-left corner
// is placed on.
struct PlacedImage {
    const std::uint8_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// Source-over of the sprite at its placement, cut to the writable bounds.
void blitOver(const PixelTarget& target, const PlacedSprite& sprite);
// Source-over of the image at its place, cut to the writable bounds: the same pixels as
// Cairo's over.
void blitImageOver(const PixelTarget& target, const PlacedImage& image);
// The image's pixels at its place, cut to the writable bounds, replacing what was there.
void copyImage(const PixelTarget& target, const PlacedImage& image);
// Makes the writable pixels transparent.
void clearPixels(const PixelTarget& target);

} // namespace kelvane
