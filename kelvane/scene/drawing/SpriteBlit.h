// Compositing small premultiplied ARGB32 sprites straight into an image surface's pixels,
// which for thousands of flakes is far cheaper than one Cairo call chain per sprite.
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

// Source-over of the sprite at its placement, cut to the writable bounds.
void blitOver(const PixelTarget& target, const PlacedSprite& sprite);

} // namespace kelvane
