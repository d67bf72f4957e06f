/*
 * Builds and withdraws the desktop notification for an alarm, with the label as its title and the
 * time as its body. Both functions use the same fixed id, so withdrawing needs no handle from
 * sending.
 */
#include "tockwell/native/gtk/RingingNotification.h"

#include <string>

namespace tockwell {
namespace {

constexpr const char* notificationId = "ringing-alarm";

// Button actions are named with their group, "app" for the application's own: "stop-alarm" becomes
// "app.stop-alarm". The application has to register the action under the plain name.
std::string detailedAction(const char* action) {
    return std::string("app.") + action;
}

} // namespace

void sendRingingNotification(GApplication* application, const RingingAlarm& alarm,
                             const ShellTexts& texts) {
    GNotification* notification = g_notification_new(alarm.label.c_str());
    g_notification_set_body(notification, alarm.time.c_str());
    g_notification_set_priority(notification, G_NOTIFICATION_PRIORITY_URGENT);
    if (alarm.snoozeOffered) {
        g_notification_add_button(notification, texts.snooze.c_str(),
                                  detailedAction(snoozeAlarmAction).c_str());
    }
    g_notification_add_button(notification, texts.stop.c_str(),
                              detailedAction(stopAlarmAction).c_str());
    g_application_send_notification(application, notificationId, notification);
    g_object_unref(notification);
}

void withdrawRingingNotification(GApplication* application) {
    g_application_withdraw_notification(application, notificationId);
}

} // namespace tockwell
