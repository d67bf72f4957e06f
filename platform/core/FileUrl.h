// File URLs ("file:///home/me/a%20b.png") for absolute paths, and the paths they name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace core {

// Empty for a relative path.
std::string fileUrl(const std::filesystem::path& absolute);
// Absent for anything but a local file URL (no host, or "localhost").
std::optional<std::filesystem::path> pathFromFileUrl(const std::string& url);

} // namespace core
