// Diagnostics on standard error, one line each, prefixed with the program's name; with a log
// file set, each line goes there too, with the time.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace core {

void setLogProgramName(std::string_view name);
// From now on every line is also appended to this file (see LogFile), or to none; a file that
// cannot be written is said once on standard error.
void setLogFile(std::optional<std::filesystem::path> file);
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

} // namespace core
