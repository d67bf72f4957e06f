#include "kelvane/resources/Wallpaper.h"

#include "kelvane/resources/ValueNoise.h"
#include "kelvane/resources/WallpaperLand.h"
#include "kelvane/resources/WallpaperLayout.h"
#include "kelvane/resources/WallpaperSky.h"
#include "kelvane/resources/WallpaperSnowfield.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace resources {
namespace {

// A small hash of the pixel's place: the same dither on every run and every machine.
std::uint32_t mixBits(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// Spreads each long, smooth gradient's 8-bit steps by one level so that skies show no bands.
void dither(const Canvas& canvas) {
    canvas.flush();
    for (int y = 0; y < canvas.height(); ++y) {
        std::span<std::uint32_t> row = canvas.row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            std::uint32_t& pixel = row[static_cast<std::size_t>(x)];
            const std::uint32_t bits = mixBits(static_cast<std::uint32_t>(y) * 0x9e3779b9U ^
                                               static_cast<std::uint32_t>(x));
            std::uint32_t result = pixel & 0xff000000U;
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = channel * 8;
                const int value = static_cast<int>((pixel >> shift) & 0xffU);
                const int offset = static_cast<int>((bits >> shift) & 0xffU) % 3 - 1;
                const int dithered = std::clamp(value + offset, 0, 255);
                result |= static_cast<std::uint32_t>(dithered) << shift;
            }
            pixel = result;
        }
    }
    canvas.markDirty();
}

// FNV-1a: unlike std::hash, the same on every standard library.
std::uint64_t seedFor(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

std::expected<Canvas, core::Error> paintWallpaper(const kelvane::WallpaperEntry& entry) {
    const WallpaperLayout layout(entry);
    auto canvas = Canvas::create(layout.width(), layout.height());
    if (!canvas) {
        return canvas;
    }
    // Each picture has its own seed, fixed by its name.
    core::SeededRandomSource random(seedFor(layout.name()));
    const ValueNoise noise(random);
    cairo_t* context = canvas->context();
    paintSky(context, layout, random);
    paintLand(context, layout, noise, random);
    paintSnowfield(context, layout, random);
    dither(*canvas);
    return canvas;
}

} // namespace resources
