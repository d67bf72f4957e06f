/*
 * Programs the wake alarm by writing decimal seconds to its file, where 0 stands for no alarm.
 * Both set and clear go through writeValue, which keeps no descriptor open between values.
 */
#include "tockwell/helper/RtcWakeAlarm.h"

#include "tockwell/wake/UniqueDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>

namespace tockwell {

RtcWakeAlarm::RtcWakeAlarm(std::filesystem::path file) : alarmFile(std::move(file)) {}

std::expected<void, core::Error> RtcWakeAlarm::set(std::time_t wakeAt) const {
    // If clearing fails, the new value isn't tried. If the second write fails, the old alarm is
    // already gone, so the caller can't assume that it still stands.
    if (auto cleared = clear(); !cleared) {
        return cleared;
    }
    return writeValue(std::to_string(wakeAt));
}

std::expected<void, core::Error> RtcWakeAlarm::clear() const {
    return writeValue("0");
}

std::expected<void, core::Error> RtcWakeAlarm::writeValue(const std::string& value) const {
    // Each value is its own open and write, as the kernel reads one value per write.
    const UniqueDescriptor alarm(open(alarmFile.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!alarm.isOpen()) {
        return core::failure("cannot open " + alarmFile.string() + ": " + std::strerror(errno));
    }
    const std::string line = value + "\n";
    // The kernel reports a refused value as the result of this write, not of the open.
    if (write(alarm.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return core::failure("cannot write " + value + " to " + alarmFile.string() + ": " +
                             std::strerror(errno));
    }
    return {};
}

} // namespace tockwell
