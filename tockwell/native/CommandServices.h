// What the page's commands act on: the display's power state, the wake helper, the sound
// output and the shell's window and menu. GTK and the system implement them; tests record
// the calls.
#pragma once

#include "platform/core/Geometry.h"
#include "tockwell/wake/WakeCommands.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace tockwell {

// What keeps the computer awake now: held, through which service, or why not.
struct KeepAwakeStatus {
    bool held = false;
    std::string service;
    std::string reason;
};

class DisplayPower {
public:
    virtual ~DisplayPower() = default;
    // Lights the display now, as user activity would; the error says why it could not.
    virtual std::expected<void, std::string> wakeDisplay() = 0;
    // Holds one lock against the screen sleeping and the system suspending on idle while
    // wanted, none otherwise; says what is held afterwards.
    virtual KeepAwakeStatus setKeepAwake(bool wanted) = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // The name of an audio output that opens, or why none does.
    virtual std::expected<std::string, std::string> findOutput() = 0;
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
    // What the sleeper must also know: that it rings late, or silently; may be empty.
    std::string note;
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
    // Whether an alarm is switched on: then every way of quitting asks the page's question
    // first.
    virtual void setAlarmsEnabled(bool anyEnabled) = 0;
    // A desktop notification the sleeper must not miss, sent once per id in a run, and
    // logged.
    virtual void showNotice(const std::string& id, const std::string& title,
                            const std::string& body) = 0;
};

struct CommandServices {
    DisplayPower& power;
    const WakeCommands& wake;
    ShellServices& shell;
    SoundOutput& sound;
};

} // namespace tockwell
