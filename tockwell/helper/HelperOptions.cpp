/*
 * Turns the argument list into a HelperCommandLine, starting from the generation's folders and the
 * defaults in HelperOptions. Arguments are read left to right, so a repeated option keeps its last
 * value. The first bad argument ends parsing with an error that names it. Values in seconds go
 * through readSeconds, which checks both form and range.
 */
#include "tockwell/helper/HelperOptions.h"

#include <charconv>

namespace tockwell {
namespace {

constexpr long maximumSeconds = 24 * 60 * 60;

std::expected<std::chrono::seconds, core::Error>
readSeconds(const std::string& option, const std::string& text, long minimum) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end must be compared too:
    // "12abc" yields 12 but stops at "a" and is refused. A number too large for long sets the
    // error code instead.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximumSeconds) {
        return core::failure(option + " needs a whole number of seconds from " +
                             std::to_string(minimum) + " to " + std::to_string(maximumSeconds) +
                             ", not \"" + text + "\"");
    }
    return std::chrono::seconds(value);
}

} // namespace

std::expected<HelperCommandLine, core::Error>
parseHelperCommandLine(const std::vector<std::string>& arguments,
                       const WakeGeneration& defaultGeneration) {
    HelperCommandLine commandLine;
    commandLine.options.dataFolder = defaultGeneration.dataFolder;
    commandLine.options.logFolder = defaultGeneration.logFolder;
    HelperOptions& options = commandLine.options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        // Parsing goes on after this, so a later unknown option still fails the whole command
        // line, and a later --version replaces the action.
        if (option == "--help" || option == "-h") {
            commandLine.action = HelperAction::ShowUsage;
            continue;
        }
        if (option == "--version") {
            commandLine.action = HelperAction::ShowVersion;
            continue;
        }
        // Each option that takes a value must be listed here and have a branch below. The last
        // branch takes whatever is left as a number of seconds, so a name added only here would
        // end up setting recheck.
        if (option != "--data-dir" && option != "--log-dir" && option != "--rtc-alarm" &&
            option != "--adjtime" && option != "--lead-seconds" && option != "--recheck-seconds") {
            return core::failure("unknown option \"" + option + "\"");
        }
        if (index + 1 == arguments.size() || arguments[index + 1].empty()) {
            return core::failure(option + " needs a value");
        }
        // Moves the index past the value, so the loop doesn't read it as an option.
        const std::string& value = arguments[++index];
        if (option == "--data-dir") {
            options.dataFolder = value;
        } else if (option == "--log-dir") {
            options.logFolder = value;
        } else if (option == "--rtc-alarm") {
            options.rtcAlarm = value;
        } else if (option == "--adjtime") {
            options.adjtime = value;
        } else {
            // The lead may be 0, which wakes the machine at the alarm itself. The recheck starts
            // at 1, because an interval of 0 would keep ScheduleWatcher::run waking without a
            // pause.
            const bool isLead = option == "--lead-seconds";
            auto seconds = readSeconds(option, value, isLead ? 0 : 1);
            if (!seconds) {
                return std::unexpected(seconds.error());
            }
            (isLead ? options.lead : options.recheck) = *seconds;
        }
    }
    return commandLine;
}

// The defaults in this text are written out by hand, so they must be changed together with those
// in HelperOptions and WakeGeneration.
std::string helperUsage() {
    return "Usage: TockwellWakeHelper [--data-dir DIR] [--log-dir LOGS] [--rtc-alarm PATH]\n"
           "                          [--adjtime FILE] [--lead-seconds N] [--recheck-seconds N]\n"
           "       TockwellWakeHelper --help | --version\n"
           "Sets the RTC wake alarm N seconds (default 120) before the next alarm in\n"
           "DIR/schedule.json (default /var/lib/tockwell) once it has stayed unchanged for a\n"
           "second, and logs each change to LOGS/helper.log (default /var/log/tockwell).\n"
           "PATH defaults to /sys/class/rtc/rtc0/wakealarm; FILE (default /etc/adjtime) tells\n"
           "whether the hardware clock keeps local time.\n";
}

} // namespace tockwell
