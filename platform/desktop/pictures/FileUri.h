// Picture locations as desktops keep them: absolute paths or file URIs, the URIs escaped so
// that a path of any bytes survives as text.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// An absolute path as it is, a file URI decoded; anything else is no path.
std::optional<std::filesystem::path> pathFromUri(const std::string& uri);
// Fails for a relative path and for one holding a NUL byte.
std::expected<std::string, core::Error> fileUriFromPath(const std::filesystem::path& path);

} // namespace desktop
