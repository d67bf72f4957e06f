// Flake pictures rendered once per size step, colour index, arm rotation step and quarter-
// pixel position, in device pixels, so that a frame of thousands of flakes costs one small
// blit each instead of a path fill.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelvane {

enum class FlakeShape { dot, crystal };

// One flake in the space it is drawn in.
struct FlakePlacement {
    FlakeShape shape = FlakeShape::dot;
    double x = 0; // dot: the corner of its square nearest the origin; crystal: centre
    double y = 0;
    double size = 0;      // dot diameter or arm length
    double lineWidth = 0; // of a crystal's arms
    double angle = 0;     // of a crystal's first arm, radians from the x axis towards y
    int colourIndex = 0;  // into the flake colour ramp
};

// One row's run of a sprite's pixels, from its first painted pixel to its last: most of a
// sprite's square is transparent, so blitting only these is what keeps thousands of flakes
// cheap, and a run blends its pixels in one tight loop.
struct SpriteRun {
    std::int16_t row = 0;
    std::int16_t column = 0; // of its first pixel
    std::int16_t count = 0;  // pixels
    std::uint32_t first = 0; // index of its first pixel's value
};

// A sprite placed for one flake: its painted runs with their premultiplied ARGB32 values and
// the device pixel of its top-left corner. No runs: nothing to draw.
struct PlacedSprite {
    std::size_t index = 0; // of the sprite, for its image
    std::span<const SpriteRun> runs;
    std::span<const std::uint32_t> values;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class FlakeSprites {
public:
    static constexpr int stepsPerPixel = 4;  // sub-pixel positions and size steps
    static constexpr int rotationSteps = 12; // over the 60 degrees after which arms repeat

    // The sprite for a placement given in device pixels (y down), made on first use; it has
    // no runs when none could be made.
    PlacedSprite place(const FlakePlacement& devicePlacement);
    // The placed sprite as an image, for targets whose pixels are not at hand; made on first
    // use, since blitting needs only the runs. Null when it cannot be made.
    cairo_surface_t* image(const PlacedSprite& placed);
    std::size_t count() const { return sprites.size(); }

    // Draws the shape itself with Cairo paths in the current user space; the sprites are
    // rendered with this, and contexts that rotate or shear use it directly.
    static void drawShape(cairo_t* context, const FlakePlacement& placement);

private:
    struct Stored {
        SurfaceHandle image; // made by `image` only
        std::vector<SpriteRun> runs;
        std::vector<std::uint32_t> values;
        int width = 0;
        int height = 0;
        int leftFromAnchor = 0;
        int topFromAnchor = 0;
    };
    static Stored render(const FlakePlacement& local, int margin);
    // The sprite's index, or none; an open-addressed table, since a frame looks up thousands
    // of sprites and chasing hash-map nodes cost more than blitting them.
    std::optional<std::size_t> find(std::uint64_t key) const;
    void insert(std::uint64_t key, Stored sprite);

    std::vector<Stored> sprites;
    std::vector<std::uint64_t> slotKeys;
    std::vector<std::uint32_t> slotSprites; // index + 1 into sprites; 0 for an empty slot
};

} // namespace kelvane
