// The desktop notification of a ringing alarm, with Snooze (when the alarm offers it) and
// Stop buttons that activate the application's "snooze-alarm" and "stop-alarm" actions.
#pragma once

#include "tockwell/native/CommandServices.h"
#include "tockwell/native/ShellTexts.h"

#include <gio/gio.h>

namespace tockwell {

inline constexpr const char* snoozeAlarmAction = "snooze-alarm";
inline constexpr const char* stopAlarmAction = "stop-alarm";

// Sending again replaces the notification shown.
void sendRingingNotification(GApplication* application, const RingingAlarm& alarm,
                             const ShellTexts& texts);
void withdrawRingingNotification(GApplication* application);

} // namespace tockwell
