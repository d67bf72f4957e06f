// The alarm card's line from Tockwell's schedule file: where the file is (beside the wake
// helper generation that is installed), and the next alarm it names, or why there is none.
#pragma once

#include "platform/core/Paths.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

// The schedule file of the current wake helper when both its program and its service are
// installed, else of the earlier generation's; none when neither is.
std::optional<std::filesystem::path> tockwellScheduleURL(const core::Paths& paths);

// "Wed, 07:30 · Work" for an armed alarm after now; "No upcoming Tockwell alarm" for a
// disabled schedule or a wake in the past; "Tockwell alarm status unavailable" without a
// readable schedule (missing, not a file, over 64 KiB, not a schedule). Local time. The
// file's texts are shown without control characters, the label cut to 64 characters.
std::string tockwellAlarmText(const std::optional<std::filesystem::path>& scheduleFile,
                              std::chrono::system_clock::time_point now);

} // namespace kelvane
