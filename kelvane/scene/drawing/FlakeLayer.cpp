/*
 * Paints a frame's flakes by one of three routes, which drawFlakes picks from the context. Without
 * an axis mapping the shapes are drawn as paths in scene coordinates. Otherwise flakes become
 * pixel placements and FlakeSprites supplies their sprites: for an ARGB32 image, FlakeBands::place
 * lists them by band and blit writes them into the image's memory, while other targets get Cairo
 * image paints. place must run before blit, and the FlakeSprites must outlive the bands, which
 * hold spans into its pixels.
 */
#include "kelvane/scene/drawing/FlakeLayer.h"

#include "kelvane/scene/FlakeColours.h"
#include "kelvane/scene/drawing/PixelMapping.h"
#include "kelvane/scene/drawing/SpriteBlit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvane {
namespace {

constexpr double crystalLineWidth = 0.7;      // points
constexpr double crystalTurnPerSecond = 0.18; // radians
constexpr double smallestCrystal = 3;         // points; crystals this small are dots

// Converts a scene placement to device pixels. A crystal's angle changes sign with the vertical
// axis, so it turns the same way on screen when the target's y runs down.
FlakePlacement pixelPlacement(const Flake& flake, double elapsedSeconds,
                              const AxisMapping& mapping) {
    FlakePlacement placement = scenePlacement(flake, elapsedSeconds);
    // A dot is placed by its top-left pixel, which is its square's top in a y-up space.
    const double upward =
        placement.shape == FlakeShape::dot && mapping.verticalSign < 0 ? placement.size : 0;
    if (placement.shape == FlakeShape::crystal) {
        placement.angle *= mapping.verticalSign;
    }
    placement.x = mapping.pixelX(placement.x);
    // upward is in scene units, so it is added before mapping: a dot at y 10 with size 4 spans 10
    // to 14, and on a flipped axis its top pixel comes from 14.
    placement.y = mapping.pixelY(placement.y + upward);
    placement.size *= mapping.scale;
    placement.lineWidth *= mapping.scale;
    return placement;
}

// The clip's bounding box in target pixels, within the target.
core::PixelRect writableBounds(cairo_t* context, cairo_surface_t* target,
                               const AxisMapping& mapping) {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    cairo_clip_extents(context, &left, &bottom, &right, &top);
    const core::Rect clip = mapping.pixelRect({left, bottom, right - left, top - bottom});
    // Rounding outwards keeps pixels the clip covers only in part: a clip from 2.3 to 7.6 gives x
    // 2 and right edge 8, a width of 6.
    const int x = std::max(0, static_cast<int>(std::floor(clip.minX())));
    const int y = std::max(0, static_cast<int>(std::floor(clip.minY())));
    const int pixelRight =
        std::min(cairo_image_surface_get_width(target), static_cast<int>(std::ceil(clip.maxX())));
    const int pixelBottom =
        std::min(cairo_image_surface_get_height(target), static_cast<int>(std::ceil(clip.maxY())));
    return {x, y, pixelRight - x, pixelBottom - y};
}

void blitIntoPixels(cairo_t* context, const PixelTarget& pixels, const AxisMapping& mapping,
                    std::span<const Flake> flakes, double elapsedSeconds, FlakeSprites& sprites) {
    cairo_surface_t* target = cairo_get_group_target(context);
    FlakeBands bands;
    bands.place(flakes, elapsedSeconds, mapping, cairo_image_surface_get_height(target), sprites);
    // Cairo needs a flush before its image memory is changed directly and a dirty mark afterwards,
    // or its own pending or cached drawing may not match the pixels.
    cairo_surface_flush(target);
    for (int band = 0; band < bands.bandCount(); ++band) {
        bands.blit(pixels, band);
    }
    cairo_surface_mark_dirty(target);
}

// For targets whose pixels are not at hand (an X window): one pixel-aligned image paint each.
void paintThroughCairo(cairo_t* context, const AxisMapping& mapping, std::span<const Flake> flakes,
                       double elapsedSeconds, FlakeSprites& sprites) {
    cairo_save(context);
    usePixelSpace(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    for (const Flake& flake : flakes) {
        const PlacedSprite sprite = sprites.place(pixelPlacement(flake, elapsedSeconds, mapping));
        cairo_surface_t* image = sprite.runs.empty() ? nullptr : sprites.image(sprite);
        if (image) {
            cairo_set_source_surface(context, image, sprite.left, sprite.top);
            cairo_rectangle(context, sprite.left, sprite.top, sprite.width, sprite.height);
            cairo_fill(context);
        }
    }
    cairo_restore(context);
}

} // namespace

void FlakeBands::place(std::span<const Flake> flakes, double elapsedSeconds,
                       const AxisMapping& mapping, int targetHeight, FlakeSprites& sprites) {
    placed.clear();
    // Rounds up to count a partial last band: 100 rows give (100 + 31) / 32 = 4 bands, the last
    // holding rows 96 to 99.
    const int bands = std::max((targetHeight + rowsPerBand - 1) / rowsPerBand, 0);
    bandStarts.assign(std::size_t(bands) + 1, 0);
    // The bands of a sprite's rows that lie on the target, as [first, last].
    const auto bandsOf = [targetHeight](const PlacedSprite& sprite) {
        const int top = std::max(sprite.top, 0);
        const int bottom = std::min(sprite.top + sprite.height, targetHeight);
        // bottom is exclusive, hence the - 1: a sprite at top -5 and 40 high covers rows 0 to 34,
        // so bands 0 and 1. Off the target, last is below first and the band loops do nothing.
        return top < bottom ? std::pair{top / rowsPerBand, (bottom - 1) / rowsPerBand}
                            : std::pair{0, -1};
    };
    for (const Flake& flake : flakes) {
        PlacedSprite sprite = sprites.place(pixelPlacement(flake, elapsedSeconds, mapping));
        if (sprite.runs.empty()) {
            continue;
        }
        const auto [first, last] = bandsOf(sprite);
        for (int band = first; band <= last; ++band) {
            // Counts go one place to the right so that the running sum turns them into starts:
            // counts 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
            ++bandStarts[std::size_t(band) + 1];
        }
        placed.push_back(sprite);
    }
    for (std::size_t band = 1; band < bandStarts.size(); ++band) {
        bandStarts[band] += bandStarts[band - 1];
    }
    inBands.resize(bandStarts.back());
    // The write position in each band's list. Both passes must use the same bandsOf, or one band's
    // entries would run into the next band's list.
    std::vector<std::uint32_t> next(bandStarts.begin(), bandStarts.end() - 1);
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const auto [first, last] = bandsOf(placed[index]);
        for (int band = first; band <= last; ++band) {
            inBands[next[std::size_t(band)]++] = static_cast<std::uint32_t>(index);
        }
    }
}

void FlakeBands::blit(const PixelTarget& target, int band) const {
    // Band 1 is rows 32 to 63; if the writable pixels start at row 40, only 40 to 63 are painted.
    // The writable columns stay as they are in target.
    const int top = std::max(band * rowsPerBand, target.writable.y);
    const int bottom = std::min((band + 1) * rowsPerBand, target.writable.bottom());
    if (top >= bottom) {
        return;
    }
    PixelTarget rows = target;
    rows.writable.y = top;
    rows.writable.height = bottom - top;
    for (std::uint32_t entry = bandStarts[std::size_t(band)];
         entry < bandStarts[std::size_t(band) + 1]; ++entry) {
        blitOver(rows, placed[inBands[entry]]);
    }
}

std::optional<PixelTarget> pixelTargetOf(cairo_t* context, const AxisMapping& mapping) {
    cairo_surface_t* target = cairo_get_group_target(context);
    // Sprite values are premultiplied ARGB32 words, so only this format can take them directly.
    // The data pointer belongs to the surface and is valid only while that lives.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32) {
        return std::nullopt;
    }
    return PixelTarget{cairo_image_surface_get_data(target), cairo_image_surface_get_stride(target),
                       writableBounds(context, target, mapping)};
}

FlakePlacement scenePlacement(const Flake& flake, double elapsedSeconds) {
    FlakePlacement placement;
    placement.shape =
        flake.crystal && flake.size > smallestCrystal ? FlakeShape::crystal : FlakeShape::dot;
    placement.x = flake.x;
    placement.y = flake.y;
    placement.size = flake.size;
    placement.lineWidth = crystalLineWidth;
    placement.angle = elapsedSeconds * crystalTurnPerSecond + flake.phase;
    // Taken from the size in scene units, before any scaling, so a flake has the same colour at
    // every target scale.
    placement.colourIndex = flakeColourIndex(flake.size);
    return placement;
}

void drawFlakes(cairo_t* context, std::span<const Flake> flakes, double elapsedSeconds,
                FlakeSprites& sprites) {
    if (flakes.empty()) {
        return;
    }
    const std::optional<AxisMapping> mapping = axisMapping(context);
    const std::optional<PixelTarget> pixels =
        mapping ? pixelTargetOf(context, *mapping) : std::nullopt;
    if (!mapping) {
        for (const Flake& flake : flakes) {
            FlakeSprites::drawShape(context, scenePlacement(flake, elapsedSeconds));
        }
    } else if (pixels) {
        blitIntoPixels(context, *pixels, *mapping, flakes, elapsedSeconds, sprites);
    } else {
        paintThroughCairo(context, *mapping, flakes, elapsedSeconds, sprites);
    }
}

} // namespace kelvane
