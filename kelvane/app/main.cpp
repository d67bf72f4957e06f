// Kelvane's program entry: one instance per session (a second launch asks the first one to
// show its settings), no taskbar entry, running until the session ends or it is told to quit.
#include "kelvane/app/KelvaneProgram.h"
#include "kelvane/app/LaunchOptions.h"
#include "platform/core/Bundle.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/desktop/gtk/ProgramIcon.h"

#include <filesystem>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <memory>
#include <signal.h>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::unique_ptr<kelvane::KelvaneProgram> program;
};

std::vector<std::string> commandLineArguments(GApplicationCommandLine* commandLine) {
    int count = 0;
    gchar** arguments = g_application_command_line_get_arguments(commandLine, &count);
    std::vector<std::string> result;
    for (int index = 1; index < count; ++index) {
        result.emplace_back(arguments[index]);
    }
    g_strfreev(arguments);
    return result;
}

// Kelvane runs without a terminal: its status texts and warnings are kept in
// $XDG_STATE_HOME/kelvane/Kelvane.log as well.
void startLogFile() {
    const std::filesystem::path folder = core::Paths::fromProcessEnvironment().logs();
    std::error_code error;
    // Created private, as the base directory rules ask.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) {
        core::logWarning("cannot create the log folder " + folder.string() + ": " +
                         error.message());
        return;
    }
    core::setLogFile(folder / "Kelvane.log");
}

// The first command line starts the program; any later one comes from another launch.
int commandLine(GApplication* application, GApplicationCommandLine* line, gpointer data) {
    auto* entry = static_cast<Entry*>(data);
    const kelvane::LaunchOptions options = kelvane::parseLaunchOptions(commandLineArguments(line));
    if (entry->program) {
        entry->program->reopen(options);
        return 0;
    }
    g_application_hold(application);
    startLogFile();
    entry->program = std::make_unique<kelvane::KelvaneProgram>(
        options, [application] { g_application_quit(application); });
    entry->program->launch();
    return 0;
}

void shutdown(GApplication*, gpointer data) {
    auto* entry = static_cast<Entry*>(data);
    if (entry->program) {
        entry->program->terminate();
        entry->program.reset();
    }
}

gboolean quitOnSignal(gpointer application) {
    core::logInfo("Quitting on request.");
    g_application_quit(G_APPLICATION(application));
    return G_SOURCE_CONTINUE;
}

// Kelvane draws with Cairo only; GDK's probe for OpenGL visuals would load the system's GL
// driver (with its compiler, some 10 MB) for nothing. The setting is GDK's, read while GTK
// starts, and is withdrawn then so that programs started from here keep their GL.
constexpr const char* glSetting = "GDK_GL";

void withdrawGlSetting(GApplication*, gpointer setHere) {
    if (setHere != nullptr) {
        g_unsetenv(glSetting);
    }
}

// The settings window, the preview and the About dialog show the launcher's snowflake.
void useKelvaneIcon(GApplication*, gpointer) {
    const auto bundle = core::Bundle::main();
    desktop::useProgramIcon(kelvane::kelvaneBundleIdentifier,
                            bundle ? bundle->resource("kelvane-snowflake", "svg") : std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    core::setLogProgramName("Kelvane");
    // Checked here, before any display is opened, so that --help works anywhere.
    if (const auto status = core::answerCommandLine(kelvane::kelvaneCommandLine(KELVANE_VERSION),
                                                    {argv + 1, argv + argc})) {
        return *status;
    }
    // The overlays, the Dock probe and the desktop notices speak X11; under Wayland that is
    // XWayland.
    gdk_set_allowed_backends("x11");
    // The desktop entry's StartupWMClass, whatever name started the program.
    gdk_set_program_class("Kelvane");
    const bool glSettingSetHere = g_getenv(glSetting) == nullptr;
    if (glSettingSetHere) {
        g_setenv(glSetting, "disable", TRUE);
    }
    Entry entry;
    GtkApplication* application =
        gtk_application_new(kelvane::kelvaneBundleIdentifier, G_APPLICATION_HANDLES_COMMAND_LINE);
    g_signal_connect(application, "startup", G_CALLBACK(withdrawGlSetting),
                     glSettingSetHere ? application : nullptr);
    g_signal_connect(application, "startup", G_CALLBACK(useKelvaneIcon), nullptr);
    g_signal_connect(application, "command-line", G_CALLBACK(commandLine), &entry);
    g_signal_connect(application, "shutdown", G_CALLBACK(shutdown), &entry);
    g_unix_signal_add(SIGTERM, quitOnSignal, application);
    g_unix_signal_add(SIGINT, quitOnSignal, application);
    const int status = g_application_run(G_APPLICATION(application), argc, argv);
    g_object_unref(application);
    return status;
}
