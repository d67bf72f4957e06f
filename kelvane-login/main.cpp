// KelvaneLogin: started by the desktop session at login (its autostart entry), it starts
// Kelvane in the background unless Kelvane already runs, and exits.
#include "kelvane-login/LoginLauncher.h"
#include "kelvane-login/ProcessLaunchWorkspace.h"
#include "platform/core/Bundle.h"
#include "platform/core/Log.h"

int main() {
    core::setLogProgramName("KelvaneLogin");
    const auto launcher = core::Bundle::main();
    if (!launcher) {
        core::logError("Kelvane login launch: " + launcher.error().message);
        return 0;
    }
    kelvane::login::ProcessLaunchWorkspace workspace;
    return kelvane::login::LoginLauncher::main(workspace, launcher->folder());
}
