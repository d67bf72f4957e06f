// The login launcher's desktop. An application runs when it owns its name on the session
// bus (as every GTK application does once it has started), or, without a session bus, when
// a process of this user runs its executable. Starting one spawns it detached; the start is
// complete once it runs.
#pragma once

#include "kelvane-login/LaunchWorkspace.h"

#include <gio/gio.h>
#include <memory>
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
    // Set once the started program has ended.
    std::shared_ptr<std::optional<int>> endedStatus = std::make_shared<std::optional<int>>();
    std::string startedIdentifier;
};

} // namespace kelvane::login
