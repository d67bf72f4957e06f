// What the page's commands act on: the display's power state, the wake helper and the
// shell's window and menu. GTK and the system implement them; tests record the calls.
#pragma once

#include "platform/core/Geometry.h"
#include "tockwell/wake/WakeCommands.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace tockwell {

class DisplayPower {
public:
    virtual ~DisplayPower() = default;
    // Lights the display now, as user activity would; the error says why it could not.
    virtual std::expected<void, std::string> wakeDisplay() = 0;
    // Keeps the display from sleeping for that long without waiting for it to pass.
    virtual std::expected<void, std::string> keepDisplayAwake(std::uint64_t seconds) = 0;
};

// The work area in logical points, top-left origin as GDK gives it.
struct MonitorArea {
    core::Rect workArea;
    int scaleFactor = 1;
};

// What the page tells of the alarm that has started ringing.
struct RingingAlarm {
    std::string id;
    std::string time;
    std::string label;
    bool snoozeOffered = false;
};

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Rebuilds the menu bar for "de" or "en"; the previous one stays on failure.
    virtual std::expected<void, std::string> setMenuLanguage(const std::string& languageCode) = 0;
    virtual void closeWindow() = 0;
    // Hides the window; Tockwell keeps running and its alarms ring.
    virtual void hideWindow() = 0;
    // Lets the window manager move the window with the button the page saw pressed.
    virtual void startDragging() = 0;
    // The monitor that shows most of the window, when one is known.
    virtual std::optional<MonitorArea> currentMonitor() = 0;
    // The window's content size in logical points.
    virtual core::Size innerSize() = 0;
    virtual std::expected<void, std::string> setSize(core::Size logicalSize) = 0;
    // Brings the window forward and offers Snooze and Stop outside it, until ringing ends.
    virtual void alarmRinging(const RingingAlarm& alarm) = 0;
    virtual void alarmEnded() = 0;
};

struct CommandServices {
    DisplayPower& power;
    const WakeCommands& wake;
    ShellServices& shell;
};

} // namespace tockwell
