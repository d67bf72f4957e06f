// Whether the hardware clock keeps UTC or local time (as hwclock records it in /etc/adjtime),
// and the wake alarm value that names an instant on such a clock.
#pragma once

#include <ctime>
#include <filesystem>

namespace tockwell {

enum class RtcTimeScale { Utc, LocalTime };

// "LOCAL" on the third line means local time; anything else, a missing file included, UTC.
RtcTimeScale readRtcTimeScale(const std::filesystem::path& adjtimeFile);

// The kernel reads alarm values as UTC clock fields; a clock in local time needs the
// instant moved by the local offset that applies then.
std::time_t rtcAlarmValue(std::time_t instant, RtcTimeScale scale);

} // namespace tockwell
