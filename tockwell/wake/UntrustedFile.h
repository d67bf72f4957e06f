// Reading a file in a folder that anyone may write: no symbolic links followed, no waiting on
// pipes or devices, and a size limit.
#pragma once

#include "platform/core/Error.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>

namespace tockwell {

// Fails for a missing file, a symbolic link, anything but a regular file, and a file
// larger than limitBytes.
std::expected<std::string, core::Error> readUntrustedFile(const std::filesystem::path& path,
                                                          std::size_t limitBytes);

} // namespace tockwell
