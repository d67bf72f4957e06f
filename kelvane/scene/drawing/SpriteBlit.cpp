#include "kelvane/scene/drawing/SpriteBlit.h"

#include <algorithm>
#include <cstring>

namespace kelvane {
namespace {

// source + destination × (1 − source alpha), two channels per multiply, rounded like
// pixman's 8-bit arithmetic.
std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    const std::uint32_t remaining = 255 - (source >> 24);
    std::uint32_t redBlue = (destination & 0x00ff00ffU) * remaining + 0x00800080U;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ffU)) >> 8) & 0x00ff00ffU;
    std::uint32_t alphaGreen = ((destination >> 8) & 0x00ff00ffU) * remaining + 0x00800080U;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00ff00ffU)) & 0xff00ff00U;
    return source + (redBlue | alphaGreen);
}

} // namespace

// An opaque source comes out of `over` unchanged, so no pixel needs a branch of its own.
void blitOver(const PixelTarget& target, const PlacedSprite& sprite) {
    const core::PixelRect& writable = target.writable;
    for (const SpriteRun& run : sprite.runs) {
        const int row = sprite.top + run.row;
        const int first = std::max(sprite.left + run.column, writable.x);
        const int end = std::min(sprite.left + run.column + run.count, writable.right());
        if (row < writable.y || row >= writable.bottom() || first >= end) {
            continue;
        }
        const std::uint32_t* source =
            sprite.values.data() + run.first + (first - sprite.left - run.column);
        std::uint8_t* address = target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride +
                                static_cast<std::ptrdiff_t>(first) * 4;
        for (int index = 0; index < end - first; ++index, address += 4) {
            std::uint32_t destination = 0;
            std::memcpy(&destination, address, sizeof destination);
            destination = over(source[index], destination);
            std::memcpy(address, &destination, sizeof destination);
        }
    }
}

} // namespace kelvane
