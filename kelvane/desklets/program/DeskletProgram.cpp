/*
 * Supplies the parts the desklets run with on Linux and joins them in one object. DesktopWorkspace
 * passes hiding and showing on to the window manager by process id, looks programs up among the
 * running processes and starts new ones from a bundle. DeskletProgram builds the sources, the
 * windows and the Tockwell link first and hands them to the Desklets manager last, together with
 * callbacks for reading facts and painting cards.
 */
#include "kelvane/desklets/program/DeskletProgram.h"

#include "kelvane/desklets/drawing/DeskletCardPainter.h"
#include "platform/core/Bundle.h"
#include "platform/core/Process.h"
#include "platform/desktop/gtk/Alert.h"
#include "platform/desktop/gtk/DesktopAppearance.h"

namespace kelvane {
namespace {

// Gives nullopt when the program does not run from a bundle. Otherwise the path is only put
// together here, without a check that anything lies there.
std::optional<std::filesystem::path> bundledTockwell() {
    const auto bundle = core::Bundle::main();
    if (!bundle) {
        return std::nullopt;
    }
    return bundle->helpersFolder() / "Tockwell.app";
}

Appearance appearance() {
    return desktop::desktopStyle() == desktop::DesktopStyle::dark ? Appearance::dark
                                                                  : Appearance::light;
}

} // namespace

std::vector<core::RunningApplication> DesktopWorkspace::running(const std::string& identifier) {
    return core::runningApplications(identifier, core::ProcessFilter::ownSession());
}

bool DesktopWorkspace::isHidden(const core::RunningApplication& application) {
    return windows.isHidden(application.processId);
}

void DesktopWorkspace::hide(const core::RunningApplication& application) {
    windows.hide(application.processId);
}

void DesktopWorkspace::unhide(const core::RunningApplication& application) {
    windows.unhide(application.processId);
}

std::expected<void, core::Error> DesktopWorkspace::open(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& arguments) {
    const auto bundle = core::Bundle::open(folder);
    if (!bundle) {
        return std::unexpected(bundle.error());
    }
    // A bundle can open and still name no program, so this case gets an error text of its own with
    // the folder in it.
    const auto executable = bundle->executable();
    if (!executable) {
        return core::failure(folder.string() + " names no program");
    }
    // The program path comes first and the caller's arguments follow in their order.
    std::vector<std::string> command{executable->string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto started = core::startDetached(command);
    if (!started) {
        return std::unexpected(started.error());
    }
    return {};
}

// Members are initialised in the order the header declares them, so windows, loadSources,
// systemFacts, workspace and tockwell exist before manager takes them. Keep that order when adding
// a member.
DeskletProgram::DeskletProgram(const core::Paths& paths, core::DefaultsStore& defaults,
                               core::Scheduler& scheduler, desktop::ScreenList& screens)
    : systemFacts("/", paths.home()), workspace(gdk_display_get_default()),
      tockwell(TockwellLinkServices{
          .paths = paths,
          .scheduler = scheduler,
          .workspace = workspace,
          .alert = desktop::showAlert,
          .bundledTockwell = bundledTockwell(),
      }),
      manager(std::make_shared<Desklets>(DeskletServices{
          .defaults = defaults,
          .scheduler = scheduler,
          .screens = screens,
          .windows = windows,
          .loadSources = loadSources,
          .tockwell = tockwell,
          .systemFacts =
              [this](const std::optional<desktop::Screen>& screen) {
                  // Runs through the captured this, so the program object must stay at its address
                  // while facts are read. The appearance is asked for at each read.
                  return systemFactList(systemFacts.read(screen, appearance()));
              },
          .paint =
              [](cairo_t* context, const DeskletCard& card, core::Size bounds, double scale) {
                  paintDeskletCard(context, card, bounds, scale, std::chrono::system_clock::now());
              },
      })) {}

} // namespace kelvane
