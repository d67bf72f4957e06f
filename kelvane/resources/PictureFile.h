// Writes a finished canvas as a PNG (keeping alpha) or an opaque JPEG, never a half file.
#pragma once

#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <string_view>

namespace resources {

enum class PictureFormat { png, jpeg };

std::string_view extensionOf(PictureFormat format);

// Writes beside the target first and renames into place, so that an interrupted build
// never leaves a truncated picture that looks up to date.
std::expected<void, core::Error> writePicture(const Canvas& canvas, PictureFormat format,
                                              const std::filesystem::path& path);

} // namespace resources
