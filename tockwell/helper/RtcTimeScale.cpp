/*
 * Reads which time scale the hardware clock uses and shifts alarm instants to match it.
 */
#include "tockwell/helper/RtcTimeScale.h"

#include "tockwell/wake/TextLines.h"
#include "tockwell/wake/UntrustedFile.h"

namespace tockwell {
namespace {

constexpr std::size_t adjtimeSizeLimitBytes = 4096;

} // namespace

RtcTimeScale readRtcTimeScale(const std::filesystem::path& adjtimeFile) {
    const auto text = readUntrustedFile(adjtimeFile, adjtimeSizeLimitBytes);
    if (!text) {
        return RtcTimeScale::Utc;
    }
    const auto lines = splitLines(*text);
    return lines.size() >= 3 && lines[2] == "LOCAL" ? RtcTimeScale::LocalTime : RtcTimeScale::Utc;
}

std::time_t rtcAlarmValue(std::time_t instant, RtcTimeScale scale) {
    if (scale == RtcTimeScale::Utc) {
        return instant;
    }
    std::tm fields{};
    localtime_r(&instant, &fields);
    // tm_gmtoff is the number of seconds east of UTC at that instant, daylight saving included:
    // with an offset of 3600, instant 1000000 becomes 1003600.
    return instant + fields.tm_gmtoff;
}

} // namespace tockwell
