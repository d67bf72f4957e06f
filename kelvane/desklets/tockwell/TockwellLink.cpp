/*
 * Connects the desklet's actions to a Tockwell that may or may not be running. For a running one,
 * the control its bundle declares decides between sending a command byte and acting on its windows
 * directly, which is also the fallback when the byte is not taken. Without a running one, the
 * candidate folders are searched and the first matching bundle is launched.
 */
#include "kelvane/desklets/tockwell/TockwellLink.h"

#include "kelvane/desklets/tockwell/TockwellCommand.h"
#include "kelvane/desklets/tockwell/TockwellSchedule.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Bundle.h"
#include "platform/core/Log.h"

namespace kelvane {

std::string TockwellLink::alarmText() {
    return tockwellAlarmText(tockwellScheduleURL(services.paths), services.now());
}

std::optional<core::RunningApplication> TockwellLink::runningTockwell() {
    // If several instances run, the first one reported is used.
    const auto running = services.workspace.running(tockwellBundleIdentifier);
    return running.empty() ? std::nullopt : std::optional(running.front());
}

void TockwellLink::send(char command, const TockwellControl& control,
                        std::function<void()> fallback) {
    const auto folder = services.paths.perUserTemporaryDirectory();
    // Without a folder there is no socket path to try, so the fallback runs at once.
    if (!folder) {
        core::logWarning("No folder for Tockwell's control socket: " + folder.error().message);
        fallback();
        return;
    }
    sendTockwellCommand(command, *folder / control.socketName, services.scheduler,
                        std::move(fallback));
}

void TockwellLink::toggle() {
    const auto application = runningTockwell();
    if (!application) {
        open();
        return;
    }
    // The fallback may run from a timer after toggle has returned. It therefore carries its own
    // copy of the application, but it also uses this link, which must still exist then.
    auto toggleLocally = [this, running = *application] {
        // Asked when the fallback runs, not when the card is clicked, so it acts on the current
        // state.
        if (services.workspace.isHidden(running)) {
            services.workspace.unhide(running);
        } else {
            services.workspace.hide(running);
        }
    };
    if (const auto control = tockwellControl(application->bundleFolder)) {
        send(toggleCommand, *control, toggleLocally);
    } else {
        toggleLocally();
    }
}

// The system-wide install comes first, then the running copy, then the bundled one. The folders
// are not checked here, and the same one may appear twice.
std::vector<std::filesystem::path> TockwellLink::candidates() {
    std::vector<std::filesystem::path> list{services.paths.systemApplications() /
                                            "tockwell/Tockwell.app"};
    if (const auto application = runningTockwell()) {
        list.push_back(application->bundleFolder);
    }
    if (services.bundledTockwell) {
        list.push_back(*services.bundledTockwell);
    }
    return list;
}

void TockwellLink::open() {
    if (const auto application = runningTockwell()) {
        // Unlike toggle, this shows the windows in either case and never hides them.
        auto showRunning = [this, running = *application] { services.workspace.unhide(running); };
        if (const auto control = tockwellControl(application->bundleFolder)) {
            send(showCommand, *control, showRunning);
        } else {
            showRunning();
        }
        return;
    }
    for (const auto& candidate : candidates()) {
        const auto bundle = core::Bundle::open(candidate);
        // The identifier is compared as well, so a folder that holds some other application is
        // passed over.
        if (bundle && bundle->identifier() == tockwellBundleIdentifier) {
            // The first match ends the search, even if launching it then fails; openApplication
            // reports that itself.
            openApplication(candidate);
            return;
        }
    }
    services.alert(kelvaneText("Tockwell wurde auf diesem Computer nicht gefunden.",
                               "Tockwell was not found on this computer."));
}

void TockwellLink::openApplication(const std::filesystem::path& bundle) {
    std::vector<std::string> arguments;
    // A bundle that declares no control is started without arguments.
    if (const auto control = tockwellControl(bundle)) {
        arguments.push_back(control->argument);
    }
    if (const auto opened = services.workspace.open(bundle, arguments); !opened) {
        core::logWarning("Tockwell could not be opened: " + opened.error().message);
        services.alert(
            kelvaneText("Tockwell konnte nicht geöffnet werden.", "Could not open Tockwell."));
    }
}

} // namespace kelvane
