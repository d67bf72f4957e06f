// A generated picture read back from the bundle for checking, with straight RGBA pixels.
#pragma once

#include "platform/core/Colour.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace resources::testing {

class LoadedPicture {
public:
    // Nothing when the file is missing or cannot be decoded.
    static std::optional<LoadedPicture> load(const std::filesystem::path& path);

    int width() const { return columns; }
    int height() const { return rows; }
    bool hasAlpha() const { return channels == 4; }
    // x from the left, y from the top; both clamped into the picture.
    core::Colour pixel(int x, int y) const;
    // The alpha channel alone, one byte per pixel, rows top first.
    std::basic_string<std::uint8_t> alphaBytes() const;

private:
    int columns = 0;
    int rows = 0;
    int channels = 0;
    int stride = 0;
    std::basic_string<std::uint8_t> bytes;
};

// The Resources folder of the bundle the build assembled.
std::filesystem::path bundleResources();

} // namespace resources::testing
