// The login launcher's desktop: running applications from the process folder, starting one
// as a detached process, and its start complete once the application owns its name on the
// session bus (as every GTK application does once it runs). Without a session bus the
// start is complete as soon as the process runs the application's executable.
#pragma once

#include "kelvane-login/LaunchWorkspace.h"

#include <gio/gio.h>
#include <optional>
#include <sys/types.h>

namespace kelvane::login {

class ProcessLaunchWorkspace final : public LaunchWorkspace {
public:
    ProcessLaunchWorkspace();
    ~ProcessLaunchWorkspace() override;
    ProcessLaunchWorkspace(const ProcessLaunchWorkspace&) = delete;
    ProcessLaunchWorkspace& operator=(const ProcessLaunchWorkspace&) = delete;

    bool isRunning(std::string_view bundleIdentifier) override;
    std::expected<void, core::Error> open(const core::Bundle& application,
                                          const std::vector<std::string>& arguments) override;
    LaunchProgress progress() override;
    void runFor(double seconds) override;
    double secondsNow() override;

private:
    bool ownsBusName(const std::string& name);

    GDBusConnection* sessionBus = nullptr;
    std::optional<pid_t> started;
    std::string startedIdentifier;
};

} // namespace kelvane::login
