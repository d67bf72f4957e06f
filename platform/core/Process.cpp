/*
 * Runs programs through GLib's spawn functions, either waiting for the output or leaving the child
 * to a watch on the main loop. Both ways build a C argument vector first and turn a GError into an
 * Error that names the program.
 */
#include "platform/core/Process.h"

#include <glib.h>
#include <sys/wait.h>

namespace core {
namespace {

// The pointers borrow from arguments, which must outlive the vector and stay unchanged. The
// closing null marks the end for GLib.
std::vector<char*> argumentVector(const std::vector<std::string>& arguments) {
    std::vector<char*> vector;
    vector.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        vector.push_back(const_cast<char*>(argument.c_str()));
    }
    vector.push_back(nullptr);
    return vector;
}

// Takes ownership of the error: the message is copied before the GError is freed.
std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

// Signal 9 becomes 137, as shells report it; a status that is neither an exit nor a signal becomes
// 255.
int exitStatusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) {
        return WEXITSTATUS(waitStatus);
    }
    if (WIFSIGNALED(waitStatus)) {
        return 128 + WTERMSIG(waitStatus);
    }
    return 255;
}

// Runs in the child before the program is executed. The new session detaches it from the caller's
// controlling terminal.
void becomeSessionLeader(gpointer) {
    setsid();
}

} // namespace

std::expected<ProcessResult, Error> runProcess(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return failure("no program to run");
    }
    auto argv = argumentVector(arguments);
    gchar* output = nullptr;
    gchar* errors = nullptr;
    gint waitStatus = 0;
    GError* error = nullptr;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &errors, &waitStatus, &error)) {
        return failure("cannot run " + arguments.front() + ": " + takeMessage(error));
    }
    ProcessResult result{exitStatusOf(waitStatus), output != nullptr ? output : "",
                         errors != nullptr ? errors : ""};
    g_free(output);
    g_free(errors);
    return result;
}

std::expected<pid_t, Error> startDetached(const std::vector<std::string>& arguments,
                                          std::function<void(int exitStatus)> ended) {
    if (arguments.empty()) {
        return failure("no program to start");
    }
    auto argv = argumentVector(arguments);
    GPid pid = 0;
    GError* error = nullptr;
    // G_SPAWN_DO_NOT_REAP_CHILD is what lets the watch below collect the exit status; without it
    // GLib would reap the child itself.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                G_SPAWN_STDIN_FROM_DEV_NULL);
    if (!g_spawn_async(nullptr, argv.data(), nullptr, flags, becomeSessionLeader, nullptr, &pid,
                       &error)) {
        return failure("cannot start " + arguments.front() + ": " + takeMessage(error));
    }
    // Reaped by the main loop when it runs; programs without one reap nothing but also
    // outlive nothing, since they exit soon after.
    g_child_watch_add_full(
        G_PRIORITY_DEFAULT, pid,
        [](GPid child, gint waitStatus, gpointer data) {
            g_spawn_close_pid(child);
            const auto& listener = *static_cast<std::function<void(int)>*>(data);
            // An empty std::function throws when called, and ended is empty by default. The heap
            // copy behind data is deleted by the watch's destroy function, not here.
            if (listener) {
                listener(WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus)
                                               : 128 + WTERMSIG(waitStatus));
            }
        },
        new std::function<void(int)>(std::move(ended)),
        [](gpointer data) { delete static_cast<std::function<void(int)>*>(data); });
    return pid;
}

} // namespace core
