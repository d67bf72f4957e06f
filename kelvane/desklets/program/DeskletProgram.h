// The desklets as the running program has them: GTK desklet windows, Cairo card faces, the
// machine's /proc, /sys and /etc, and the link to the real Tockwell.
#pragma once

#include "kelvane/desklets/Desklets.h"
#include "kelvane/desklets/LinuxLoadSources.h"
#include "kelvane/desklets/LinuxSystemFacts.h"
#include "kelvane/desklets/tockwell/TockwellLink.h"
#include "platform/core/Paths.h"
#include "platform/desktop/x11/ApplicationWindows.h"
#include "platform/desktop/x11/GtkDeskletWindow.h"

#include <memory>

namespace kelvane {

// Running applications from /proc, hidden and shown through the window manager, started as
// detached processes.
class DesktopWorkspace final : public Workspace {
public:
    explicit DesktopWorkspace(GdkDisplay* display) : windows(display) {}

    std::vector<core::RunningApplication> running(const std::string& bundleIdentifier) override;
    bool isHidden(const core::RunningApplication& application) override;
    void hide(const core::RunningApplication& application) override;
    void unhide(const core::RunningApplication& application) override;
    std::expected<void, core::Error> open(const std::filesystem::path& bundle,
                                          const std::vector<std::string>& arguments) override;

private:
    desktop::ApplicationWindows windows;
};

class DeskletProgram {
public:
    // Needs GTK to be initialised.
    DeskletProgram(const core::Paths& paths, core::DefaultsStore& defaults,
                   core::Scheduler& scheduler, desktop::ScreenList& screens);

    std::shared_ptr<Desklets> desklets() const { return manager; }

private:
    desktop::GtkDeskletWindowFactory windows;
    LinuxLoadSources loadSources;
    LinuxSystemFacts systemFacts;
    DesktopWorkspace workspace;
    TockwellLink tockwell;
    std::shared_ptr<Desklets> manager;
};

} // namespace kelvane
