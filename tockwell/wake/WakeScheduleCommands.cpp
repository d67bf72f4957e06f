// The two commands that write the schedule file.
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/WakeGeneration.h"
#include "tockwell/wake/WakeSchedule.h"

#include <array>
#include <cstdio>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

// Everyone may read the schedule (the root helper, the alarm desklet), only its writer change
// it; the shared folder's sticky bit keeps others from replacing it.
constexpr fs::perms ownerWriteEveryoneRead =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

// 7 becomes "07" and 30 stays "30". The buffer has room for three digits and the terminator, and
// the caller passes only numbers that nextOccurrence has already checked.
std::string twoDigits(int value) {
    std::array<char, 4> text{};
    std::snprintf(text.data(), text.size(), "%02d", value);
    return text.data();
}

// A replaced file keeps the permission bits the old one had, except that no one else may
// write it.
fs::perms permissionsToKeep(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    const fs::perms othersWrite = fs::perms::group_write | fs::perms::others_write;
    // An old mode of 0662 gives 0640: the write bits of group and others go, the rest stays. A
    // path that is missing, unreadable or not a regular file gets 0644.
    return !error && fs::is_regular_file(status)
               ? status.permissions() & fs::perms::mask & ~othersWrite
               : ownerWriteEveryoneRead;
}

// Finds the first moment strictly after now at which the local clock shows hour:minute:00. The
// range checks come first because the later steps expect a real time of day. A time that is
// skipped or repeated on the chosen day is refused rather than moved to another day.
std::expected<LocalDateTime, std::string> nextOccurrence(std::uint8_t hour, std::uint8_t minute,
                                                         const LocalDateTime& now) {
    if (hour > 23) {
        return std::unexpected("Invalid hour: " + std::to_string(hour) + " (0 to 23 expected)");
    }
    if (minute > 59) {
        return std::unexpected("Invalid minute: " + std::to_string(minute) + " (0 to 59 expected)");
    }
    LocalDateTime wake = now;
    wake.hour = hour;
    wake.minute = minute;
    wake.second = 0;
    // Equality counts as past: at 07:04:59 a wake time of 07:05 is still today, at 07:05:00 it is
    // tomorrow. Adding a calendar day instead of 24 hours keeps the wall-clock time when the
    // clocks change overnight.
    if (wake <= now) {
        wake = addCalendarDays(wake, 1);
    }
    // Waking at a wall-clock time that the clocks skip, or show twice, has no single meaning.
    switch (instantsShowing(wake).size()) {
    case 0:
        return std::unexpected("Wake time " + formatLocalDateTime(wake) +
                               " does not exist in the local time zone (daylight-saving change)");
    case 1:
        return wake;
    default:
        return std::unexpected("Wake time " + formatLocalDateTime(wake) +
                               " occurs twice in the local time zone (daylight-saving change)");
    }
}

} // namespace

// Works out and checks the time before anything is written, so a refused time leaves an existing
// schedule as it was. The record replaces the whole file: it is enabled and its label is null,
// whatever label the file held before.
std::expected<core::Json, std::string> WakeCommands::scheduleWake(std::uint8_t hour,
                                                                  std::uint8_t minute) const {
    const auto wake = nextOccurrence(hour, minute, localDateTimeAt(clock()));
    if (!wake) {
        return std::unexpected(wake.error());
    }
    const WakeSchedule schedule{formatLocalDateTime(*wake), true,
                                twoDigits(hour) + ":" + twoDigits(minute), std::nullopt};
    const WakeGeneration generation = activeWakeGeneration(paths);
    const auto text = serializeWakeSchedule(schedule);
    if (!text) {
        return std::unexpected("JSON error: " + text.error().message);
    }
    const fs::path file = generation.scheduleFile();
    // The permissions are read as an argument, so before the write replaces the file they come
    // from.
    if (auto written = core::writeFileAtomically(file, *text, permissionsToKeep(file)); !written) {
        core::logError("schedule_wake: " + written.error().message);
        return std::unexpected("Write error: " + written.error().message);
    }
    return "Wake scheduled for " + *schedule.nextWake;
}

// Stores the three texts as given, without checking that they are dates or times. The data folder
// is created first, so that failure gets its own message; a folder that already exists is no
// error.
std::expected<core::Json, std::string>
WakeCommands::updateWakeSchedule(std::optional<std::string> nextWake,
                                 std::optional<std::string> alarmTime,
                                 std::optional<std::string> label) const {
    const WakeGeneration generation = activeWakeGeneration(paths);
    std::error_code error;
    fs::create_directories(generation.dataFolder, error);
    if (error) {
        core::logError("update_wake_schedule: cannot create " + generation.dataFolder.string() +
                       ": " + error.message());
        return std::unexpected("Cannot create directory: " + error.message());
    }
    // The flag follows from the presence of a wake time, so an enabled record without one cannot
    // be written here. An alarm time or label is still stored when the flag is false.
    const bool enabled = nextWake.has_value();
    const WakeSchedule schedule{std::move(nextWake), enabled, std::move(alarmTime),
                                std::move(label)};
    // The text is complete before the file is touched, so a failure here leaves the old schedule
    // in place.
    const auto text = serializeWakeSchedule(schedule);
    if (!text) {
        return std::unexpected("JSON error: " + text.error().message);
    }
    // Unlike scheduleWake, this does not carry over the old file's mode: a file that was 0640 or
    // 0666 ends up as 0644.
    if (auto written =
            core::writeFileAtomically(generation.scheduleFile(), *text, ownerWriteEveryoneRead);
        !written) {
        core::logError("update_wake_schedule: " + written.error().message);
        return std::unexpected("Cannot write schedule: " + written.error().message);
    }
    // The parameter was moved from above, so the message takes the time from the record.
    return enabled ? "Wake schedule updated: " + *schedule.nextWake
                   : std::string("Wake schedule disabled");
}

} // namespace tockwell
