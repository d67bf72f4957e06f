/*
 * Reduces a cloud picture's alpha channel to a coarse grid, then finds each column's underside
 * from that grid, so the grid must be filled first. The input is checked before either, because
 * the sampling indexes the bytes without further tests. The bytes are read only during make and
 * need not outlive the call.
 */
#include "kelvane/scene/CloudTexture.h"

#include "platform/core/Log.h"

#include <string>

namespace kelvane {

namespace {

// Compared with byte / 255, so 97 (0.3804) counts as opaque and 96 (0.3765) does not.
constexpr double opaqueAlpha = 0.38;

std::expected<void, core::Error> validate(const AlphaImage& alpha) {
    if (alpha.width <= 0 || alpha.height <= 0) {
        return core::failure("the cloud picture is empty");
    }
    if (alpha.rowBytes < static_cast<std::size_t>(alpha.width)) {
        return core::failure("the cloud picture's rows are shorter than its width");
    }
    // The last row may lack its padding: width 100, height 3 and rowBytes 128 need 2 × 128 + 100 =
    // 356 bytes.
    const std::size_t needed =
        alpha.rowBytes * static_cast<std::size_t>(alpha.height - 1) + alpha.width;
    if (alpha.bytes.size() < needed) {
        return core::failure("the cloud picture holds " + std::to_string(alpha.bytes.size()) +
                             " bytes, " + std::to_string(needed) + " needed");
    }
    return {};
}

} // namespace

std::expected<CloudTexture, core::Error>
CloudTexture::make(const AlphaImage& alpha, std::shared_ptr<const ScenePicture> picture) {
    if (auto valid = validate(alpha); !valid) {
        core::logWarning("No cloud texture: " + valid.error().message);
        return std::unexpected(valid.error());
    }
    CloudTexture texture;
    texture.image = std::move(picture);
    for (int row = 0; row < rows; ++row) {
        // Scaled so that both edges are hit: of 480 pixel rows, grid row 1 reads row 10 and grid
        // row 47 reads row 479.
        const std::size_t pixelRow =
            static_cast<std::size_t>((alpha.height - 1) * row / (rows - 1));
        for (int column = 0; column < columns; ++column) {
            const std::size_t pixelColumn =
                static_cast<std::size_t>((alpha.width - 1) * column / (columns - 1));
            const std::uint8_t value = alpha.bytes[pixelRow * alpha.rowBytes + pixelColumn];
            texture.alphas[row * columns + column] = value / 255.0;
        }
    }
    for (int column = 0; column < columns; ++column) {
        texture.undersides[column] = fallbackUnderside;
        // From the bottom up, so the first hit is the lowest: row 36 gives 1 - 36 / 47 = 0.234. A
        // column without a hit keeps the fallback.
        for (int row = rows - 1; row >= 0; --row) {
            if (texture.alpha(column, row) > opaqueAlpha) {
                texture.undersides[column] = 1 - static_cast<double>(row) / (rows - 1);
                break;
            }
        }
    }
    return texture;
}

} // namespace kelvane
