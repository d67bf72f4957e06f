// App: construction, the start-up sequence, reopening and termination.
#include "kelvane/app/App.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Log.h"

namespace kelvane {
namespace {

constexpr double wallpaperPollSeconds = 5.0;

} // namespace

App::App(AppServices appServices, AppParts appParts, LaunchOptions launchOptions)
    : services(std::move(appServices)), parts(std::move(appParts)), launch(launchOptions),
      notices(services.desktopNotifications),
      weatherControl(services.defaults, services.scheduler, *services.random, *this) {
    parts.dock->attach(this);
}

App::~App() {
    parts.dock->attach(nullptr);
    status.reset();
    services.scheduler.cancel(wallpaperTimer);
    services.scheduler.cancel(timer);
    services.screens.setChangedHandler({});
    services.workspace.setHandlers({});
    services.compositor.setChangedHandler({});
    services.pictures.setChangedHandler({});
}

void App::applicationDidFinishLaunching() {
    if (launched) {
        return;
    }
    launched = true;
    reportDamagedSettings();
    if (services.defaults.boolValue("textDiagnostics")) {
        parts.textDiagnostics->install();
    }
    weatherControl.registerDefaults();
    weatherControl.restoreAutomatic();
    parts.saver->syncSettings();
    makeSettings();
    // Set once: a rebuilt window keeps showing the status line's text by itself.
    message.setDisplay([this](const std::string& text) { parts.settings->showStatus(text); });
    refreshLoginItem();
    weatherControl.updateOptions();
    makeMenu();
    rebuildScreens();
    observeDesktop();
    parts.desklets->start();
    weatherControl.resumeAutomatic();
    installHotKeys();
    wallpaperTimer = services.scheduler.schedule(wallpaperPollSeconds, core::Repeat::repeating,
                                                 [this] { refreshWallpapers(); });
    services.screens.setChangedHandler([this] { rebuildScreens(); });
    reportCompositor();
    if (launch.kind == LaunchKind::byUser) {
        parts.settings->show();
        installSaver();
    }
    if (launch.shower == StartShower::atOnce) {
        weatherControl.snowNow();
    }
    runWallpaperRequest(launch.wallpaper);
}

// The store moved a damaged settings file aside when it loaded; nothing the user set is lost,
// but they start from the defaults and should know where their settings went.
void App::reportDamagedSettings() {
    if (const auto& copy = services.defaults.damagedCopy()) {
        const std::string text = damagedSettingsNotice(*copy);
        message.show(text);
        notices.raise(UserNotice::settingsDamaged, text);
    }
}

// The day change and the wake from suspend both may start or end the Christmas season; a
// workspace switch or activation may show another picture.
void App::observeDesktop() {
    services.workspace.setHandlers(desktop::WorkspaceHandlers{
        .resumed = [this] { refreshChristmas(); },
        .dayChanged = [this] { refreshChristmas(); },
        .workspaceChanged = [this] { refreshWallpapers(); },
        .activated =
            [this] {
                refreshLoginItem();
                parts.dock->refreshGeometry();
                refreshWallpapers();
            },
    });
    services.compositor.setChangedHandler([this] { compositorChanged(); });
    services.pictures.setChangedHandler([this] { refreshWallpapers(); });
}

void App::applicationShouldHandleReopen(const LaunchOptions& again) {
    core::logInfo("Kelvane was launched again; showing the settings.");
    parts.settings->show();
    if (again.shower == StartShower::atOnce) {
        weatherControl.snowNow();
    }
    runWallpaperRequest(again.wallpaper);
}

void App::quit() {
    if (services.quit) {
        services.quit();
    }
}

void App::applicationWillTerminate() {
    parts.hotKeys->remove();
    services.scheduler.cancel(wallpaperTimer);
    wallpaperTimer = core::noTimer;
    services.scheduler.cancel(timer);
    timer = core::noTimer;
}

} // namespace kelvane
