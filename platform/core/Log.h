// Diagnostics on standard error, one line each, prefixed with the program's name.
#pragma once

#include <string_view>

namespace core {

void setLogProgramName(std::string_view name);
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

} // namespace core
