#include "platform/core/CommandLine.h"
#include "tockwell/native/LaunchMode.h"
#include "tockwell/native/gtk/Startup.h"

#include <gdk/gdk.h>

int main(int argc, char** argv) {
    // Checked before any display is opened, so that --help works anywhere.
    if (const auto status = core::answerCommandLine(tockwell::tockwellCommandLine(TOCKWELL_VERSION),
                                                    {argv + 1, argv + argc})) {
        return *status;
    }
    // The window's class, whatever name started the program: the desktop entry's
    // StartupWMClass, by which docks group the window with its launcher.
    gdk_set_program_class("Tockwell");
    return tockwell::run(std::vector<std::string>(argv, argv + argc));
}
