/*
 * Turns the two display requests into a call to the desktop layer and a detached child process.
 */
#include "tockwell/native/gtk/SystemDisplayPower.h"

#include "platform/core/Process.h"
#include "platform/desktop/x11/DisplayWake.h"
#include "tockwell/native/SleepInhibitor.h"

namespace tockwell {

std::expected<void, std::string> SystemDisplayPower::wakeDisplay() {
    return desktop::wakeDisplay(gdk_display_get_default());
}

std::expected<void, std::string> SystemDisplayPower::keepDisplayAwake(std::uint64_t seconds) {
    // Success means only that the child started; its command carries the seconds, and nothing here
    // waits for it.
    if (auto started = core::startDetached(sleepInhibitorCommand(seconds)); !started) {
        return std::unexpected(started.error().message);
    }
    return {};
}

} // namespace tockwell
