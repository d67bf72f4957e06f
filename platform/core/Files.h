// Whole-file reads with a size limit and whole-file writes that never leave a half file.
#pragma once

#include "platform/core/Error.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::size_t defaultReadLimitBytes = 4 * 1024 * 1024;

// Fails for a missing file, a folder, or a file larger than limitBytes.
std::expected<std::string, Error> readFile(const std::filesystem::path& path,
                                           std::size_t limitBytes = defaultReadLimitBytes);

// Writes a temporary file beside the target, fsyncs it and renames it into place, so that a
// reader sees the old or the new content, never a mix. Missing parent folders are created,
// and temporary files that earlier interrupted writes left are removed first.
std::expected<void, Error>
writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                    std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);

// Removes the temporary files that interrupted writes of this file left beside it: named as
// writeFileAtomically names them, owned by this user, older than a few seconds and not
// locked by a write in progress.
void removeStaleTemporaryFiles(const std::filesystem::path& path);

} // namespace core
