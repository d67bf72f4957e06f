// KelvaneLogin: started by the desktop session at login (its autostart entry), it starts
// Kelvane in the background unless Kelvane already runs, and exits.
#include "kelvane-login/LoginLauncher.h"
#include "kelvane-login/ProcessLaunchWorkspace.h"
#include "platform/core/Bundle.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    core::setLogProgramName("KelvaneLogin");
    const core::ProgramDescription description{
        "KelvaneLogin",
        KELVANE_VERSION,
        "Starts Kelvane in the background at login, unless it already runs.",
        {}};
    if (const auto status = core::answerCommandLine(description, {argv + 1, argv + argc})) {
        return *status;
    }
    const auto launcher = core::Bundle::main();
    if (!launcher) {
        core::logError("Kelvane login launch: " + launcher.error().message);
        return 0;
    }
    kelvane::login::ProcessLaunchWorkspace workspace;
    return kelvane::login::LoginLauncher::main(workspace, launcher->folder());
}
