#include "kelvane/scene/drawing/SpriteBlit.h"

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

void blitOver(const PixelTarget& target, const PlacedSprite& sprite) {
    const core::PixelRect& writable = target.writable;
    const bool inside = sprite.left >= writable.x && sprite.top >= writable.y &&
                        sprite.left + sprite.width <= writable.right() &&
                        sprite.top + sprite.height <= writable.bottom();
    for (const SpritePixel& pixel : sprite.pixels) {
        const int column = sprite.left + pixel.column;
        const int row = sprite.top + pixel.row;
        if (!inside && !writable.contains(column, row)) {
            continue;
        }
        std::uint8_t* address = target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride +
                                static_cast<std::ptrdiff_t>(column) * 4;
        std::uint32_t destination = 0;
        std::memcpy(&destination, address, sizeof destination);
        destination = (pixel.value >> 24) == 255 ? pixel.value : over(pixel.value, destination);
        std::memcpy(address, &destination, sizeof destination);
    }
}

} // namespace kelvane
