// Kelvane's screen saver, a hack for the XScreenSaver daemon:
//
//   kelvane-saver [--root] [--window-id N] [--help] [--version]
//
// It draws into the window named by --window-id, else by $XSCREENSAVER_WINDOW, else into the
// root window, until that window is gone or it is told to end.
#include "kelvane/saver/SaverProgram.h"
#include "platform/core/Log.h"
#include "platform/desktop/bus/BusNotifications.h"

#include <cstdio>

int main(int argumentCount, char** argumentValues) {
    using namespace kelvane;
    core::setLogProgramName("kelvane-saver");
    const std::vector<std::string> arguments(argumentValues + 1, argumentValues + argumentCount);
    // Checked before the display is opened, so that --help works anywhere.
    const core::ProgramDescription description = saverCommandLine(KELVANE_VERSION);
    if (const auto status =
            core::answerCommandLine(description, withDoubleDashes(description, arguments))) {
        return *status;
    }
    const auto target = saverTarget(arguments, core::processEnvironment());
    if (!target) {
        std::fprintf(stderr,
                     "kelvane-saver: %s\nTry “kelvane-saver --help” for more information.\n",
                     target.error().message.c_str());
        return 2;
    }
    auto window = X11SaverWindow::open(*target);
    if (!window) {
        core::logError(window.error().message);
        return 1;
    }
    const auto bundle = core::Bundle::main();
    if (!bundle) {
        core::logError("The saver's bundle cannot be read, so it snows without pictures: " +
                       bundle.error().message);
    }
    SaverSettingsFile settings(core::Paths::fromProcessEnvironment());
    desktop::BusNotifications notifications(KelvaneWalkSettings::busPath,
                                            KelvaneWalkSettings::busInterface);
    SaverProgram program(std::move(*window), bundle ? SaverPictures::of(*bundle) : SaverPictures{},
                         settings, notifications);
    return program.run();
}
