/*
 * Turns flake placements in device pixels into small reusable sprites. place rounds position,
 * size, line width and angle to coarse steps, packs them into a key and looks it up; on a miss it
 * renders the rounded shape once, keeps its painted runs and inserts them. The result holds spans
 * into the stored runs, and image builds a Cairo surface from the same runs when one is asked for.
 * Sprites are only appended, so an index stays valid for the life of the object.
 */
#include "kelvane/scene/drawing/FlakeSprites.h"

#include "kelvane/scene/FlakeColours.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kelvane {
namespace {

constexpr double armSymmetry = std::numbers::pi / 3;

// A device coordinate split into its whole pixel and a quarter-pixel step 0…3.
struct Anchor {
    int pixel = 0;
    int step = 0;
};

// Rounds to the nearest quarter pixel: 7.3 becomes pixel 7, step 1. A fraction that rounds up to a
// whole pixel carries over, so 7.9 becomes pixel 8, step 0. Flooring keeps the step from being
// negative: -0.3 becomes pixel -1, step 3.
Anchor anchorOf(double coordinate) {
    const double whole = std::floor(coordinate);
    int step = static_cast<int>(std::lround((coordinate - whole) * FlakeSprites::stepsPerPixel));
    int pixel = static_cast<int>(whole);
    if (step == FlakeSprites::stepsPerPixel) {
        step = 0;
        pixel += 1;
    }
    return {pixel, step};
}

int rotationStep(double angle) {
    // Six equal arms look the same after 60 degrees, so only the remainder counts, in steps of 5
    // degrees. fmod keeps the sign of the angle: -0.1 becomes about 0.947, which is step 11. An
    // angle just under 60 degrees rounds to 12, and the final modulo brings it back to 0.
    double turned = std::fmod(angle, armSymmetry);
    if (turned < 0) {
        turned += armSymmetry;
    }
    return static_cast<int>(std::lround(turned / armSymmetry * FlakeSprites::rotationSteps)) %
           FlakeSprites::rotationSteps;
}

std::uint64_t keyOf(FlakeShape shape, int colourIndex, long sizeStep, long lineStep, int rotation,
                    Anchor x, Anchor y) {
    // The fields take 1 + 4 + 16 + 16 + 4 + 3 + 3 = 47 bits. Rotation and the two steps go in
    // unmasked, so rotationSteps may not exceed 16 nor stepsPerPixel 8 without wider fields.
    std::uint64_t key = shape == FlakeShape::crystal ? 1 : 0;
    key = key << 4 | static_cast<std::uint64_t>(colourIndex & 0xf);
    key = key << 16 | static_cast<std::uint64_t>(sizeStep & 0xffff);
    key = key << 16 | static_cast<std::uint64_t>(lineStep & 0xffff);
    key = key << 4 | static_cast<std::uint64_t>(rotation);
    key = key << 3 | static_cast<std::uint64_t>(x.step);
    key = key << 3 | static_cast<std::uint64_t>(y.step);
    return key;
}

// The image's painted pixels as one run per row, from its first painted pixel to its last: the
// transparent pixels between leave what they are blitted onto as it is, and one longer run
// costs less to blit than several short ones.
void readPaintedRuns(cairo_surface_t* image, std::vector<SpriteRun>& runs,
                     std::vector<std::uint32_t>& values) {
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = cairo_image_surface_get_width(image);
    for (int row = 0; row < cairo_image_surface_get_height(image); ++row) {
        const auto pixel = [&](int column) {
            std::uint32_t value = 0;
            std::memcpy(&value, data + row * stride + 4 * column, sizeof value);
            return value;
        };
        int first = 0;
        // In premultiplied ARGB32 a fully transparent pixel is a zero word. A row 0, 0, a, 0, b, 0
        // gives first 2 and end 5: one run of three pixels, with the inner zero kept. Blank rows
        // add no run.
        while (first < width && pixel(first) == 0) {
            ++first;
        }
        int end = width;
        while (end > first && pixel(end - 1) == 0) {
            --end;
        }
        if (first == end) {
            continue;
        }
        // The run's first index is the size of values before its pixels are appended, so the run
        // must be recorded ahead of the loop below.
        runs.push_back({static_cast<std::int16_t>(row), static_cast<std::int16_t>(first),
                        static_cast<std::int16_t>(end - first),
                        static_cast<std::uint32_t>(values.size())});
        for (int column = first; column < end; ++column) {
            values.push_back(pixel(column));
        }
    }
}

} // namespace

void FlakeSprites::drawShape(cairo_t* context, const FlakePlacement& placement) {
    const core::Colour& colour = flakeColourRamp()[placement.colourIndex];
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
    cairo_new_path(context);
    if (placement.shape == FlakeShape::dot) {
        const double radius = placement.size / 2;
        cairo_save(context);
        cairo_translate(context, placement.x + radius, placement.y + radius);
        cairo_scale(context, radius, radius);
        cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(context);
        cairo_fill(context);
        return;
    }
    // The arms share one path and one stroke, so a translucent colour does not build up where they
    // meet at the centre.
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = placement.angle + arm * armSymmetry;
        cairo_move_to(context, placement.x, placement.y);
        cairo_line_to(context, placement.x + placement.size * std::cos(angle),
                      placement.y + placement.size * std::sin(angle));
    }
    cairo_set_line_width(context, placement.lineWidth);
    cairo_stroke(context);
}

FlakeSprites::Stored FlakeSprites::render(const FlakePlacement& local, int margin) {
    // The extra pixel makes room for the sub-pixel step. A dot of size 6.5 with margin 1 gets a
    // side of 7 + 2 + 1 = 10 and reaches at most 1.75 + 6.5 = 8.25. A crystal's margin already
    // includes its arm length.
    const int side = local.shape == FlakeShape::dot
                         ? static_cast<int>(std::ceil(local.size)) + 2 * margin + 1
                         : 2 * margin + 1;
    Stored stored;
    // Only the runs are kept: the square image would hold several times their memory.
    const SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, side, side);
    // place stores this empty result too, so a shape that could not be rendered is found next
    // time, without runs, and not tried again.
    if (!image) {
        return stored;
    }
    ContextHandle context(cairo_create(image.get()));
    drawShape(context.get(), local);
    context.reset();
    cairo_surface_flush(image.get());
    readPaintedRuns(image.get(), stored.runs, stored.values);
    stored.width = side;
    stored.height = side;
    stored.leftFromAnchor = -margin;
    stored.topFromAnchor = -margin;
    return stored;
}

namespace {

// The multiplication spreads nearby keys over the table. The mask works as a modulo only because
// slotCount is a power of two.
std::size_t slotOf(std::uint64_t key, std::size_t slotCount) {
    return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> 17) & (slotCount - 1);
}

} // namespace

std::optional<std::size_t> FlakeSprites::find(std::uint64_t key) const {
    if (slotKeys.empty()) {
        return std::nullopt;
    }
    // Probes neighbouring slots until the key or an empty slot turns up; insert keeps at least
    // half the slots empty, so the search ends. Emptiness is read from slotSprites, since 0 is
    // also a possible key.
    for (std::size_t slot = slotOf(key, slotKeys.size()); slotSprites[slot] != 0;
         slot = (slot + 1) & (slotKeys.size() - 1)) {
        if (slotKeys[slot] == key) {
            return slotSprites[slot] - 1;
        }
    }
    return std::nullopt;
}

void FlakeSprites::insert(std::uint64_t key, Stored sprite) {
    // When the table must grow, this collects the old keys in sprite order before wiping the
    // slots; otherwise it returns nothing to put back. 256 slots hold 128 sprites, and the next
    // one raises the table to 1024. The key must not be present yet, which place checks with find.
    const std::vector<std::uint64_t> previousKeys = [&] {
        // At most half full, so that probing stays short.
        if (2 * (sprites.size() + 1) <= slotKeys.size()) {
            return std::vector<std::uint64_t>{};
        }
        std::vector<std::uint64_t> keys(sprites.size());
        for (std::size_t slot = 0; slot < slotKeys.size(); ++slot) {
            if (slotSprites[slot] != 0) {
                keys[slotSprites[slot] - 1] = slotKeys[slot];
            }
        }
        const std::size_t slotCount = std::max<std::size_t>(256, 4 * slotKeys.size());
        slotKeys.assign(slotCount, 0);
        slotSprites.assign(slotCount, 0);
        return keys;
    }();
    sprites.push_back(std::move(sprite));
    const auto place = [this](std::uint64_t placedKey, std::size_t index) {
        std::size_t slot = slotOf(placedKey, slotKeys.size());
        while (slotSprites[slot] != 0) {
            slot = (slot + 1) & (slotKeys.size() - 1);
        }
        slotKeys[slot] = placedKey;
        slotSprites[slot] = static_cast<std::uint32_t>(index + 1);
    };
    for (std::size_t index = 0; index < previousKeys.size(); ++index) {
        place(previousKeys[index], index);
    }
    place(key, sprites.size() - 1);
}

PlacedSprite FlakeSprites::place(const FlakePlacement& devicePlacement) {
    const Anchor x = anchorOf(devicePlacement.x);
    const Anchor y = anchorOf(devicePlacement.y);
    const long sizeStep = std::lround(devicePlacement.size * stepsPerPixel);
    const bool crystal = devicePlacement.shape == FlakeShape::crystal;
    // Dots use neither line width nor angle, so zeros here let dots that look alike share one
    // sprite.
    const long lineStep = crystal ? std::lround(devicePlacement.lineWidth * stepsPerPixel) : 0;
    const int rotation = crystal ? rotationStep(devicePlacement.angle) : 0;
    const std::uint64_t key = keyOf(devicePlacement.shape, devicePlacement.colourIndex, sizeStep,
                                    lineStep, rotation, x, y);
    std::optional<std::size_t> found = find(key);
    if (!found) {
        // Rendered from the rounded values, not the caller's, so the sprite does not depend on
        // which flake asked for it first.
        FlakePlacement local = devicePlacement;
        local.size = static_cast<double>(sizeStep) / stepsPerPixel;
        local.lineWidth = static_cast<double>(lineStep) / stepsPerPixel;
        local.angle = rotation * armSymmetry / rotationSteps;
        const int margin =
            crystal ? static_cast<int>(std::ceil(local.size + local.lineWidth)) + 1 : 1;
        local.x = margin + static_cast<double>(x.step) / stepsPerPixel;
        local.y = margin + static_cast<double>(y.step) / stepsPerPixel;
        insert(key, render(local, margin));
        found = sprites.size() - 1;
    }
    const Stored& stored = sprites[*found];
    PlacedSprite placed;
    placed.index = *found;
    placed.runs = stored.runs;
    placed.values = stored.values;
    placed.width = stored.width;
    placed.height = stored.height;
    // For a dot at x 20.3 the anchor is pixel 20, step 1, drawn at 1.25 in its image; with margin
    // 1 left is 19, which puts it at 20.25 on the target.
    placed.left = x.pixel + stored.leftFromAnchor;
    placed.top = y.pixel + stored.topFromAnchor;
    return placed;
}

cairo_surface_t* FlakeSprites::image(const PlacedSprite& placed) {
    Stored& stored = sprites[placed.index];
    if (!stored.image) {
        stored.image = makeImageSurface(CAIRO_FORMAT_ARGB32, stored.width, stored.height);
        if (!stored.image) {
            return nullptr;
        }
        unsigned char* data = cairo_image_surface_get_data(stored.image.get());
        const int stride = cairo_image_surface_get_stride(stored.image.get());
        // Copying only the runs relies on the new image starting out transparent. The surface
        // stays owned by the stored sprite, so callers must not destroy it.
        for (const SpriteRun& run : stored.runs) {
            std::memcpy(data + run.row * stride + 4 * run.column, stored.values.data() + run.first,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(run.count));
        }
        cairo_surface_mark_dirty(stored.image.get());
    }
    return stored.image.get();
}

} // namespace kelvane
