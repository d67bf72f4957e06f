// The cloud picture with the two tables the simulation reads from its alpha channel: where
// each column's underside is (flakes start there) and a coarse alpha grid (sun shading).
// Built once per process by whoever decodes the picture, then shared by every scene.
#pragma once

#include "kelvane/scene/ScenePicture.h"
#include "platform/core/Error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>

namespace kelvane {

// One alpha byte per pixel (0 transparent … 255 opaque), rows top first.
struct AlphaImage {
    int width = 0;
    int height = 0;
    std::size_t rowBytes = 0; // at least width
    std::span<const std::uint8_t> bytes;
};

class CloudTexture {
public:
    static constexpr int columns = 96;
    static constexpr int rows = 48;
    // Flakes start this high in a cloud without a clearly opaque pixel, or without a texture.
    static constexpr double fallbackUnderside = 0.22;

    // Fails for an empty picture or one whose bytes do not cover its rows.
    static std::expected<CloudTexture, core::Error>
    make(const AlphaImage& alpha, std::shared_ptr<const ScenePicture> picture);

    // The decoded picture for drawing; may be null in model-only use.
    const std::shared_ptr<const ScenePicture>& picture() const { return image; }
    // Height of the lowest clearly opaque pixel of a grid column, fraction of the picture
    // height from the bottom.
    double underside(int column) const { return undersides[column]; }
    // Alpha 0…1 at a grid cell; row 0 is the top of the picture.
    double alpha(int column, int row) const { return alphas[row * columns + column]; }

private:
    CloudTexture() = default;

    std::shared_ptr<const ScenePicture> image;
    std::array<double, columns> undersides{};
    std::array<double, columns * rows> alphas{};
};

} // namespace kelvane
