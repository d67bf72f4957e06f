// Desktop entry files (the freedesktop.org format of autostart and launcher entries): the
// Exec value for one program path, and reading the keys of the [Desktop Entry] group.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kelvane {

// The Exec value that runs exactly this program with no arguments: quoted where the path
// needs it, with the format's two escaping layers. Fails for paths no Exec can hold
// (control characters).
std::expected<std::string, core::Error> desktopEntryExec(const std::filesystem::path& program);

// The raw values of the [Desktop Entry] group's keys (localized keys keep their suffix).
std::map<std::string, std::string, std::less<>> desktopEntryKeys(std::string_view text);

} // namespace kelvane
