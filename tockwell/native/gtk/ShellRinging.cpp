#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "tockwell/native/PageAssets.h"
#include "tockwell/native/gtk/RingingNotification.h"
#include "tockwell/native/gtk/TockwellShell.h"

namespace tockwell {
namespace {

constexpr const char* pageActionEvent = "tockwell-native-action";
// A web process that ends this soon after the last one is reloaded only after the pause.
constexpr gint64 repeatedEndMicroseconds = 5 * G_USEC_PER_SEC;
constexpr guint reloadPauseSeconds = 5;

using ActionHandler = void (*)(GSimpleAction* action, GVariant* parameter, gpointer self);

void addApplicationAction(GtkApplication* application, const char* name, ActionHandler handler,
                          gpointer self) {
    GSimpleAction* action = g_simple_action_new(name, nullptr);
    g_signal_connect(action, "activate", G_CALLBACK(handler), self);
    g_action_map_add_action(G_ACTION_MAP(application), G_ACTION(action));
    g_object_unref(action);
}

} // namespace

// The notification's buttons act on the page as its own buttons would.
void TockwellShell::installRingingActions() {
    addApplicationAction(
        application, snoozeAlarmAction,
        [](GSimpleAction*, GVariant*, gpointer self) {
            static_cast<TockwellShell*>(self)->sendPageAction("snooze");
        },
        this);
    addApplicationAction(
        application, stopAlarmAction,
        [](GSimpleAction*, GVariant*, gpointer self) {
            static_cast<TockwellShell*>(self)->sendPageAction("stop");
        },
        this);
}

// Stop and Snooze must be reachable even when the window was hidden or minimised.
void TockwellShell::alarmRinging(const RingingAlarm& alarm) {
    ringing = alarm;
    // A reloaded page whose own check rang first needs no reminder: a late one would ring
    // again what the person has meanwhile snoozed or stopped.
    ringAfterReload.reset();
    apply_control_command(*this, ControlCommand::show);
    sendRingingNotification(G_APPLICATION(application), alarm, shellTextsFor(pageLanguage));
    core::logInfo("alarm ringing: " + alarm.time + " " + alarm.label);
}

void TockwellShell::alarmEnded() {
    if (!ringing) {
        return;
    }
    ringing.reset();
    withdrawRingingNotification(G_APPLICATION(application));
    core::logInfo("alarm ringing ended");
}

void TockwellShell::watchPage(WebKitWebView* view) {
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
}

// Without a web process the page stops for good while the window still shows it. The
// alarms are in local storage; the one that was ringing rings again once the page runs. A
// page that kills its process again at once is reloaded after a pause, not in a busy loop.
void TockwellShell::onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason,
                                           gpointer self) {
    auto* shell = static_cast<TockwellShell*>(self);
    if (shell->ringing) {
        shell->ringAfterReload = shell->ringing->id;
    }
    shell->alarmEnded();
    const gint64 now = g_get_monotonic_time();
    const bool again = shell->lastTerminationMicroseconds != 0 &&
                       now - shell->lastTerminationMicroseconds < repeatedEndMicroseconds;
    shell->lastTerminationMicroseconds = now;
    if (!again) {
        shell->reloadPage();
        return;
    }
    core::logInfo("the page's web process ended again at once; reloading in a while");
    g_clear_handle_id(&shell->reloadSource, g_source_remove);
    shell->reloadSource = g_timeout_add_seconds(
        reloadPauseSeconds,
        [](gpointer pending) -> gboolean {
            auto* waiting = static_cast<TockwellShell*>(pending);
            waiting->reloadSource = 0;
            waiting->reloadPage();
            return G_SOURCE_REMOVE;
        },
        shell);
}

void TockwellShell::reloadPage() {
    if (MainWindow* open = openWindow()) {
        core::logInfo("reloading the page");
        webkit_web_view_load_uri(open->webView(), pageStartUri);
    }
}

void TockwellShell::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* shell = static_cast<TockwellShell*>(self);
    if (event != WEBKIT_LOAD_FINISHED || !shell->ringAfterReload) {
        return;
    }
    const std::string alarmId = *shell->ringAfterReload;
    shell->ringAfterReload.reset();
    shell->sendPageAction("ring", alarmId);
}

void TockwellShell::sendPageAction(const std::string& name, const std::string& alarmId) {
    MainWindow* open = openWindow();
    if (open == nullptr) {
        return;
    }
    const core::Json detail = {{"name", name}, {"id", alarmId}};
    const std::string script = "document.dispatchEvent(new CustomEvent(\"" +
                               std::string(pageActionEvent) + "\", {detail: " + detail.dump() +
                               "}));";
    webkit_web_view_evaluate_javascript(open->webView(), script.c_str(), -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

} // namespace tockwell
