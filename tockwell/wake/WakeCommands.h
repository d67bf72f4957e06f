// The alarm clock's wake-helper commands: each answers with its fulfilled value or the
// rejection text that the page shows; arguments arrive already type-checked.
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Paths.h"
#include "platform/core/Process.h"

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tockwell {

// Runs a program with an argument list and waits for it (core::runProcess in the product).
using ProcessRunner = std::function<std::expected<core::ProcessResult, core::Error>(
    const std::vector<std::string>& arguments)>;

// The current instant; wall-clock conversions use the process's local time zone (TZ).
using WallClock = std::function<std::chrono::system_clock::time_point()>;

class WakeCommands {
public:
    // helperFolder holds install.sh, uninstall.sh, the helper executable and its unit; its
    // error is what the application reports when its resources cannot be located.
    WakeCommands(core::Paths paths, ProcessRunner processRunner,
                 std::expected<std::filesystem::path, core::Error> helperFolder,
                 WallClock clock = std::chrono::system_clock::now);

    // Writes a schedule for the next hour:minute:00 local time that lies ahead.
    std::expected<core::Json, std::string> scheduleWake(std::uint8_t hour,
                                                        std::uint8_t minute) const;
    // Writes the schedule the page computed; a null nextWake disables waking.
    std::expected<core::Json, std::string>
    updateWakeSchedule(std::optional<std::string> nextWake, std::optional<std::string> alarmTime,
                       std::optional<std::string> label) const;
    // Both run the helper's script as root through pkexec and wait for it.
    std::expected<core::Json, std::string> installWakeHelper() const;
    std::expected<core::Json, std::string> uninstallWakeHelper() const;
    // The current or the legacy helper is installed.
    bool isWakeHelperInstalled() const;
    // The status object: installed, daemon_loaded, has_schedule, next_wake, log_tail. Waits
    // for the service manager's listing.
    core::Json getWakeHelperStatus() const;

private:
    core::Paths paths;
    ProcessRunner processRunner;
    std::expected<std::filesystem::path, core::Error> helperFolder;
    WallClock clock;
};

} // namespace tockwell
