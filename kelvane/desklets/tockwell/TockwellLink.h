// The alarm desklet's link to Tockwell: the card's text from the schedule file, the card's
// click that hides or shows Tockwell's window over its control socket (directly through its
// windows when the socket does not take the byte), and opening Tockwell, launching it with
// the desklet's argument when it does not run.
#pragma once

#include "kelvane/desklets/TockwellRemote.h"
#include "kelvane/desklets/tockwell/TockwellControl.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/RunningApplications.h"
#include "platform/core/Scheduler.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// Other applications as the desktop shows them.
class Workspace {
public:
    virtual ~Workspace() = default;
    virtual std::vector<core::RunningApplication> running(const std::string& bundleIdentifier) = 0;
    virtual bool isHidden(const core::RunningApplication& application) = 0;
    virtual void hide(const core::RunningApplication& application) = 0;
    // Shows and activates its windows.
    virtual void unhide(const core::RunningApplication& application) = 0;
    // Starts the bundle's program with the arguments, not waiting for it.
    virtual std::expected<void, core::Error> open(const std::filesystem::path& bundle,
                                                  const std::vector<std::string>& arguments) = 0;
};

struct TockwellLinkServices {
    const core::Paths& paths;
    core::Scheduler& scheduler;
    Workspace& workspace;
    // A modal message with an "OK" button.
    std::function<void(const std::string& message)> alert;
    // Where Tockwell may be installed, tried in order after the system-wide install and the
    // running Tockwell: Kelvane's own Contents/Helpers/Tockwell.app.
    std::optional<std::filesystem::path> bundledTockwell;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

class TockwellLink final : public TockwellRemote {
public:
    explicit TockwellLink(TockwellLinkServices linkServices) : services(std::move(linkServices)) {}

    std::string alarmText() override;
    void toggle() override;
    void open() override;

    // Where a Tockwell is looked for, in order.
    std::vector<std::filesystem::path> candidates();
    void openApplication(const std::filesystem::path& bundle);

private:
    std::optional<core::RunningApplication> runningTockwell();
    void send(char command, const TockwellControl& control, std::function<void()> fallback);

    TockwellLinkServices services;
};

} // namespace kelvane
