/*
 * Wires the running program together: it builds the desktop services, then the optional parts that
 * use them, and hands both to the App as its last member. The App and the parts hold references
 * into this object, so the services must be built before them and outlive them. Anything that
 * depends on the bundle is looked up on its own, and a failed lookup leaves that one feature out
 * instead of stopping the start.
 */
#include "kelvane/app/KelvaneProgram.h"

#include "kelvane/app/dock/DockSnow.h"
#include "kelvane/app/login/XdgLoginItem.h"
#include "kelvane/app/saverpart/ProductSaver.h"
#include "kelvane/app/settings/FormSettingsWindow.h"
#include "kelvane/app/shortcuts/GlobalShortcuts.h"
#include "kelvane/app/view/SceneView.h"
#include "kelvane/app/walk/SpriteWalkPart.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "kelvane/scene/drawing/DockSnowDrawing.h"
#include "kelvane/shared/KelvaneWalkSettings.h"
#include "platform/core/Bundle.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TextDiagnostics.h"
#include "platform/desktop/gtk/GtkTextAlert.h"
#include "platform/desktop/status/IndicatorStatusItem.h"

namespace kelvane {
namespace {

desktop::DesktopFamily currentDesktopFamily() {
    // An unset variable is treated like an empty one, so desktopFamily() gets a text in either
    // case.
    const auto current = core::processEnvironment()("XDG_CURRENT_DESKTOP");
    return desktop::desktopFamily(current.value_or(""));
}

// Without the bundle's cloud picture the scenes still snow, but draw no clouds.
std::shared_ptr<const CloudTexture> bundleCloudTexture() {
    const auto bundle = core::Bundle::main();
    if (!bundle) {
        core::logError("Kelvane's bundle cannot be read: " + bundle.error().message);
        return nullptr;
    }
    return sharedCloudTexture(*bundle);
}

// Without the bundle the walk has no sprites; its prints are still drawn.
std::shared_ptr<const WalkSprites> bundleWalkSprites() {
    // Unlike bundleCloudTexture(), this logs nothing when the bundle cannot be read.
    const auto bundle = core::Bundle::main();
    return bundle ? WalkSprites::shared(*bundle) : nullptr;
}

// The tray icon; where its icon cannot be written the item is not made, which the log says.
std::unique_ptr<desktop::StatusItem> makeStatusItem(const core::Paths& paths,
                                                    desktop::StatusItemHandlers handlers) {
    // The folder comes first because the item's setup needs its path. On failure the caller gets a
    // null pointer in place of an item.
    const auto iconFolder = desktop::statusIconFolder(paths);
    if (!iconFolder) {
        core::logError("No folder for the status icon: " + iconFolder.error().message);
        return nullptr;
    }
    return std::make_unique<desktop::IndicatorStatusItem>(
        desktop::StatusItemSetup{kelvaneBundleIdentifier, "Kelvane", *iconFolder},
        std::move(handlers));
}

// Records into the logs folder, for the rest of the process.
class LoggedTextDiagnostics final : public TextDiagnosticsPart {
public:
    // Only remembers the path; recording begins with install().
    explicit LoggedTextDiagnostics(std::filesystem::path file) : logFile(std::move(file)) {}
    void install() override { core::TextDiagnostics::install(logFile); }

private:
    std::filesystem::path logFile;
};

// The parts this build has; the others stay null objects. The parts that need the
// program's own services are made by it and handed in.
// The parts that need nothing but the program's paths, settings and hot keys.
AppParts productParts(const core::Paths& paths, core::DefaultsStore& defaults,
                      desktop::HotKeyService& hotKeys) {
    AppParts parts;
    // The function itself is passed, not its result, so no sprites are loaded on this line. The
    // cloud texture differs: the constructor below calls bundleCloudTexture() at once.
    parts.walk = std::make_shared<SpriteWalkPart>(bundleWalkSprites);
    parts.textDiagnostics =
        std::make_shared<LoggedTextDiagnostics>(paths.logs() / "Kelvane-TextDiagnostic.log");
    parts.hotKeys = std::make_shared<GlobalShortcuts>(defaults, hotKeys);
    // The login item has to name the launcher program inside the bundle. Without a readable bundle
    // there is no such path, and parts.loginItem keeps the value AppParts gave it.
    if (const auto bundle = core::Bundle::main()) {
        parts.loginItem = std::make_shared<XdgLoginItem>(
            paths.autostart(),
            bundle->loginItemsFolder() / "KelvaneLogin.app/Contents/bin/KelvaneLogin");
    }
    return parts;
}

} // namespace

// Members are built in the order the header declares them, whatever the order of this list. That
// order carries the dependencies: paths before defaults, scheduler and screens before desklets,
// and application after everything it refers to. Destruction runs in reverse, so application goes
// first, while its services still exist. Moving a declaration in the header can leave an
// initializer reading a member that is not built yet.
KelvaneProgram::KelvaneProgram(LaunchOptions launchOptions, std::function<void()> quit)
    : paths(core::Paths::fromProcessEnvironment()), defaults(paths.defaultsFile("kelvane")),
      scheduler(core::makeMainLoopScheduler()), screens(gdk_display_get_default()),
      windows(gdk_display_get_default()),
      pictures(currentDesktopFamily(),
               desktop::DesktopPictureRecord(paths.applicationSupport(kelvaneBundleIdentifier) /
                                             "desktop-pictures.json"),
               gdk_display_get_default()),
      workspace(gdk_display_get_default()), compositor(gdk_screen_get_default()),
      notifications(KelvaneWalkSettings::busPath, KelvaneWalkSettings::busInterface),
      hotKeys(gdk_display_get_default()), dockProbe(gdk_display_get_default()),
      desklets(paths, defaults, *scheduler, screens),
      application(
          AppServices{
              .defaults = defaults,
              .scheduler = *scheduler,
              .random = std::shared_ptr<core::RandomSource>(core::makeSystemRandomSource()),
              .screens = screens,
              .windows = windows,
              .pictures = pictures,
              .workspace = workspace,
              .compositor = compositor,
              .desktopNotifications = desktopNotifications,
              .makeSceneDrawer = makeSceneView,
              .cloudTexture = bundleCloudTexture(),
              .makeStatusItem =
                  [this](desktop::StatusItemHandlers handlers) {
                      // The callback reads paths through this, so the program must stay at its
                      // address for as long as the App may ask for a status item.
                      return makeStatusItem(paths, std::move(handlers));
                  },
              .quit = std::move(quit),
              .runAlert = desktop::runTextAlert,
          },
          makeParts(), launchOptions) {}

// Runs while the arguments for application are being evaluated, so it must not touch application.
// The members it does use are declared earlier and are complete by then. It starts from
// productParts() and adds the parts that need the program's own window factories, probe,
// notifications or desklets.
AppParts KelvaneProgram::makeParts() {
    AppParts parts = productParts(paths, defaults, hotKeys);
    parts.dock = std::make_shared<DockSnow>(dockProbe, dockSnowWindows, *scheduler, drawDockSnow);
    parts.settings = std::make_shared<FormSettingsWindow>(formWindows);
    parts.saver = makeProductSaver(paths, defaults, notifications);
    parts.desklets = desklets.desklets();
    return parts;
}

} // namespace kelvane
