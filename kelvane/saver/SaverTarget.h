// Which window the saver draws into, from its arguments and environment: "--window-id N"
// (decimal or 0x-hex, as settings previews pass it) wins, then $XSCREENSAVER_WINDOW (hex, set
// by the screen saver daemon), else the root window. "--root" is accepted and means the
// same as nothing. Single-dash spellings are accepted too, as hacks traditionally do.
#pragma once

#include "platform/core/CommandLine.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

struct SaverTarget {
    // None: the screen's root window.
    std::optional<std::uint64_t> window;

    friend bool operator==(const SaverTarget&, const SaverTarget&) = default;
};

// The saver's options, its summary and its version, for checking a command line before the
// saver starts (core::answerCommandLine).
core::ProgramDescription saverCommandLine(std::string version);

// The arguments with the single-dash spellings of the program's options written with two
// dashes, as the option parser reads them.
std::vector<std::string> withDoubleDashes(const core::ProgramDescription& program,
                                          std::vector<std::string> arguments);

// Fails for an unknown argument or a window id that is not a positive number.
std::expected<SaverTarget, core::Error> saverTarget(const std::vector<std::string>& arguments,
                                                    const core::EnvironmentLookup& environment);

} // namespace kelvane
