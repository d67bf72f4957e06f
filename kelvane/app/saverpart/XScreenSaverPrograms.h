// XScreenSaver's list of screen savers, the "programs:" setting of ~/.xscreensaver, edited
// so that it runs our saver: one entry added, every other line of the file kept byte for
// byte, nothing written when the entry is already there, and a damaged file left alone.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The name the daemon's settings show for our entry.
inline constexpr std::string_view saverProgramName = "Kelvane";
// How the path of our saver's program ends, wherever it is installed.
inline constexpr std::string_view saverProgramPathEnd = "/Kelvane.saver/Contents/bin/kelvane-saver";

// The command of our entry: the executable's absolute path, quoted for the shell when it
// needs it, and "--root". Fails for a path the file format cannot hold (a control character
// such as a newline, or a backslash).
std::expected<std::string, core::Error> saverCommandLine(const std::filesystem::path& executable);

// The file's text with an entry for command added to the list (which is made when the file
// has none), or put in place of an entry of our saver at another path; none when an entry
// already runs that command. Fails for text that is not a
// settings file (NUL bytes) or whose list runs past the end of the file.
std::expected<std::optional<std::string>, core::Error> withSaverProgram(std::string_view file,
                                                                        std::string_view command);

// Edits the file (a missing one is made); before changing an existing file its old text is
// kept in "<file>.kelvane-backup". Answers whether the file changed.
std::expected<bool, core::Error> registerSaverProgram(const std::filesystem::path& file,
                                                      const std::filesystem::path& executable);

} // namespace kelvane
