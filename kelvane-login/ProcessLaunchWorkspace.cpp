/*
 * Spawns a program, then judges its start from two signals: its name appearing on the session bus
 * and its exit status. open records the process and its identifier, progress reads them, and
 * runFor has to run in between, because the exit status arrives through the main loop.
 */
#include "kelvane-login/ProcessLaunchWorkspace.h"

#include "platform/core/Log.h"
#include "platform/core/Process.h"
#include "platform/core/RunningApplications.h"

#include <string>

namespace kelvane::login {

ProcessLaunchWorkspace::ProcessLaunchWorkspace() {
    GError* error = nullptr;
    sessionBus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!sessionBus) {
        core::logWarning(std::string("no session bus: ") + (error ? error->message : "unknown"));
        g_clear_error(&error);
    }
}

ProcessLaunchWorkspace::~ProcessLaunchWorkspace() {
    g_clear_object(&sessionBus);
}

// Kelvane keeps one instance per session, on its session bus; another session of the same
// user does not count. Without a bus, any process of this user does.
bool ProcessLaunchWorkspace::isRunning(std::string_view bundleIdentifier) {
    return sessionBus ? ownsBusName(std::string(bundleIdentifier))
                      : core::isApplicationRunning(bundleIdentifier);
}

std::expected<void, core::Error>
ProcessLaunchWorkspace::open(const core::Bundle& application,
                             const std::vector<std::string>& arguments) {
    const auto executable = application.executable();
    if (!executable) {
        return core::failure(application.folder().string() + " names no executable");
    }
    std::vector<std::string> command{executable->string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The callback holds its own share of the status slot rather than this object, so an exit
    // reported after the workspace is gone still writes to live memory.
    auto pid = core::startDetached(command, [ended = endedStatus](int status) { *ended = status; });
    if (!pid) {
        return std::unexpected(pid.error());
    }
    started = *pid;
    startedIdentifier = application.identifier().value_or("");
    return {};
}

LaunchProgress ProcessLaunchWorkspace::progress() {
    if (!started) {
        return {LaunchState::failed, "nothing was started"};
    }
    // The name is asked for before the exit status, so a program that ended while another instance
    // owns the name counts as completed, not failed.
    if (isRunning(startedIdentifier)) {
        return {LaunchState::completed, ""};
    }
    // The main loop reaps the child when it ends and tells its status.
    if (*endedStatus) {
        return {LaunchState::failed,
                "Kelvane ended before it had started (exit status " +
                    std::to_string(**endedStatus) + ")",
                **endedStatus};
    }
    return {LaunchState::pending, ""};
}

bool ProcessLaunchWorkspace::ownsBusName(const std::string& name) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        sessionBus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", name.c_str()), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, &error);
    // No answer within 1000 ms, or another bus error, reads as not running. The call blocks, so a
    // slow bus lengthens each poll.
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

void ProcessLaunchWorkspace::runFor(double seconds) {
    // Each call has its own loop, which the timeout quits: 0.05 s becomes 50 ms. Returning
    // G_SOURCE_REMOVE drops the source, so the timeout no longer holds the loop pointer after the
    // unref.
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_timeout_add(
        guint(seconds * 1000),
        [](gpointer data) {
            g_main_loop_quit(static_cast<GMainLoop*>(data));
            return G_SOURCE_REMOVE;
        },
        loop);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
}

double ProcessLaunchWorkspace::secondsNow() {
    return double(g_get_monotonic_time()) / 1e6;
}

} // namespace kelvane::login
