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

// Source-over of count source pixels onto as many destination pixels.
void blendRow(const std::uint8_t* source, std::uint8_t* address, int count) {
    for (int index = 0; index < count; ++index, address += 4, source += 4) {
        std::uint32_t sourcePixel = 0;
        std::memcpy(&sourcePixel, source, sizeof sourcePixel);
        std::uint32_t destination = 0;
        std::memcpy(&destination, address, sizeof destination);
        destination = over(sourcePixel, destination);
        std::memcpy(address, &destination, sizeof destination);
    }
}

// blendRow for a row of a larger image, whose transparent stretches are skipped eight pixels
// at a time, as they leave the destination as it is.
void blendImageRow(const std::uint8_t* source, std::uint8_t* address, int count) {
    constexpr int block = 8;
    int index = 0;
    for (; index + block <= count; index += block) {
        std::uint32_t pixels[block];
        std::memcpy(pixels, source + 4 * index, sizeof pixels);
        std::uint32_t any = 0;
        for (const std::uint32_t pixel : pixels) {
            any |= pixel;
        }
        if (any != 0) {
            blendRow(source + 4 * index, address + 4 * index, block);
        }
    }
    blendRow(source + 4 * index, address + 4 * index, count - index);
}

// Calls paintRow(source, destination, count) for each row of the image that lies in the
// writable bounds, cut to them.
template <typename PaintRow>
void forEachImageRow(const PixelTarget& target, const PlacedImage& image, PaintRow paintRow) {
    const core::PixelRect& writable = target.writable;
    const int first = std::max(image.left, writable.x);
    const int end = std::min(image.left + image.width, writable.right());
    const int firstRow = std::max(image.top, writable.y);
    const int endRow = std::min(image.top + image.height, writable.bottom());
    for (int row = firstRow; row < endRow && first < end; ++row) {
        paintRow(image.pixels + static_cast<std::ptrdiff_t>(row - image.top) * image.stride +
                     static_cast<std::ptrdiff_t>(first - image.left) * 4,
                 target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride +
                     static_cast<std::ptrdiff_t>(first) * 4,
                 end - first);
    }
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
        blendRow(reinterpret_cast<const std::uint8_t*>(source), address, end - first);
    }
}

void blitImageOver(const PixelTarget& target, const PlacedImage& image) {
    forEachImageRow(target, image, blendImageRow);
}

void copyImage(const PixelTarget& target, const PlacedImage& image) {
    forEachImageRow(target, image,
                    [](const std::uint8_t* source, std::uint8_t* address, int count) {
                        std::memcpy(address, source, static_cast<std::size_t>(count) * 4);
                    });
}

void clearPixels(const PixelTarget& target) {
    const core::PixelRect& writable = target.writable;
    for (int row = writable.y; row < writable.bottom() && writable.width > 0; ++row) {
        std::memset(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride +
                        static_cast<std::ptrdiff_t>(writable.x) * 4,
                    0, static_cast<std::size_t>(writable.width) * 4);
    }
}

} // namespace kelvane
