// The wake helper's command line: where the schedule, the log and the RTC alarm are, and how
// early and how often it acts.
#pragma once

#include "platform/core/Error.h"
#include "tockwell/wake/WakeGeneration.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace tockwell {

struct HelperOptions {
    std::filesystem::path dataFolder; // holds schedule.json
    std::filesystem::path logFolder;  // holds helper.log
    std::filesystem::path rtcAlarm = "/sys/class/rtc/rtc0/wakealarm";
    std::filesystem::path adjtime = "/etc/adjtime"; // says whether the clock keeps local time
    std::chrono::seconds lead{120};                 // how long before the alarm the machine wakes
    std::chrono::seconds recheck{60};               // re-read the schedule at least this often

    std::filesystem::path scheduleFile() const { return dataFolder / scheduleFileName(); }
    std::filesystem::path logFile() const { return logFolder / helperLogFileName(); }
};

enum class HelperAction { Run, ShowUsage, ShowVersion };

struct HelperCommandLine {
    HelperAction action = HelperAction::Run;
    HelperOptions options;
};

// arguments excludes the program name; the folders default to the current generation's.
std::expected<HelperCommandLine, core::Error>
parseHelperCommandLine(const std::vector<std::string>& arguments,
                       const WakeGeneration& defaultGeneration);

std::string helperUsage();

} // namespace tockwell
