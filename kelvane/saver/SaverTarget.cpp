/*
 * Turns the saver's arguments and environment into the window to draw into. main() uses
 * withDoubleDashes() only for the general command line check and hands the original arguments to
 * saverTarget(), which takes both spellings itself. Errors are returned as values, for main() to
 * print.
 */
#include "kelvane/saver/SaverTarget.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace kelvane {
namespace {

// A window id: "0x…" in hex, else decimal; zero is no window.
std::optional<std::uint64_t> windowId(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // std::from_chars does not accept the prefix, even in base 16.
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The end check refuses trailing characters, as in “12ab”; the error covers a sign and values
    // beyond 64 bits. A bare “0x” is empty by now.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0) {
        return std::nullopt;
    }
    return value;
}

bool isOption(std::string_view argument, std::string_view name) {
    return argument == std::string("--") + std::string(name) ||
           argument == std::string("-") + std::string(name);
}

} // namespace

core::ProgramDescription saverCommandLine(std::string version) {
    return {"kelvane-saver",
            std::move(version),
            "Kelvane's screen saver for XScreenSaver: its scene in the daemon's window.",
            {{"root", "Draw into the daemon's window, else into the root window (the default)"},
             {"window-id", "Draw into that window (decimal or 0x-hex)", "N"}}};
}

std::vector<std::string> withDoubleDashes(const core::ProgramDescription& program,
                                          std::vector<std::string> arguments) {
    for (std::string& argument : arguments) {
        for (const core::CommandLineOption& option : program.options) {
            // Only whole arguments match: “-window-id” becomes “--window-id”, and the id after it
            // stays as it is.
            if (argument == "-" + option.longName) {
                argument = "--" + option.longName;
            }
        }
    }
    return arguments;
}

std::expected<SaverTarget, core::Error> saverTarget(const std::vector<std::string>& arguments,
                                                    const core::EnvironmentLookup& environment) {
    std::optional<std::uint64_t> given;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Skipped without a trace, so it does not cancel a window id given before or after it.
        if (isOption(argument, "root")) {
            continue;
        }
        if (!isOption(argument, "window-id")) {
            return core::failure("unknown argument " + argument);
        }
        if (index + 1 >= arguments.size()) {
            return core::failure("--window-id needs a window");
        }
        // Steps over the value, so that the loop does not take it for an option. When the option
        // is repeated, the last id wins.
        given = windowId(arguments[++index]);
        if (!given) {
            return core::failure("not a window id: " + arguments[index]);
        }
    }
    if (given) {
        return SaverTarget{given};
    }
    // Looked up only without --window-id, so a malformed variable cannot spoil an explicit choice.
    // “10” means window 16 here, but window 10 as an argument.
    if (const auto named = environment("XSCREENSAVER_WINDOW")) {
        // The daemon writes it in hex, with or without the 0x.
        const auto window = windowId(named->starts_with("0x") ? *named : "0x" + *named);
        if (!window) {
            return core::failure("not a window id in XSCREENSAVER_WINDOW: " + *named);
        }
        return SaverTarget{window};
    }
    return SaverTarget{};
}

} // namespace kelvane
