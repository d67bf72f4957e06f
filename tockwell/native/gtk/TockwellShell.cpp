/*
 * Ties the GTK application, the page's window and the command bridge together on the main loop.
 * The constructor connects the application's signals; run then starts the control server and the
 * loop, start-up installs the menu, and the first activation creates the window. Control commands
 * and repeated activations end in apply_control_command, which acts on the shell. Window
 * operations go through openWindow, so they also have a defined result once the window is closed.
 */
#include "tockwell/native/gtk/TockwellShell.h"

#include "platform/core/Bundle.h"
#include "platform/core/Log.h"
#include "platform/core/Process.h"
#include "platform/desktop/gtk/ProgramIcon.h"
#include "tockwell/native/Language.h"
#include "tockwell/native/gtk/ApplicationMenu.h"
#include "tockwell/native/gtk/PageView.h"

#include <unistd.h>

namespace tockwell {
namespace {

// The launcher's icon, which the build also puts into the bundle's resources.
constexpr const char* clockIconName = "tockwell-clock.svg";

// A missing bundle is logged here and kept as an error value, so the shell still starts: it then
// has no program icon and gives the page view an empty path.
std::expected<std::filesystem::path, core::Error> findResourcesFolder() {
    auto bundle = core::Bundle::main();
    if (!bundle) {
        core::logError("cannot find Tockwell's bundle: " + bundle.error().message);
        return std::unexpected(bundle.error());
    }
    return bundle->resourcesFolder();
}

std::expected<std::filesystem::path, core::Error>
helpersFolder(const std::expected<std::filesystem::path, core::Error>& resources) {
    if (!resources) {
        return resources;
    }
    return *resources / "helpers";
}

// One command on its way to the main loop. The shell is borrowed, so it must outlive the job.
struct PostedCommand {
    TockwellShell* shell;
    ControlCommand command;
};

} // namespace

// Members initialise in the order the header declares them, and this list depends on it: wake
// reads paths and resources, and bridge takes contentManager, power and wake. Moving a declaration
// could hand over something not yet constructed.
TockwellShell::TockwellShell(LaunchMode mode, core::Paths environmentPaths)
    : launchMode(mode),
      policy(mode == LaunchMode::desklet ? ActivationPolicy::accessory : ActivationPolicy::regular),
      paths(std::move(environmentPaths)), resources(findResourcesFolder()),
      application(gtk_application_new(bundleIdentifier, G_APPLICATION_DEFAULT_FLAGS)),
      contentManager(webkit_user_content_manager_new()),
      wake(paths, core::runProcess, helpersFolder(resources)),
      bridge(contentManager, CommandServices{power, wake, *this}) {
    g_signal_connect(application, "startup", G_CALLBACK(onStartup), this);
    g_signal_connect(application, "activate", G_CALLBACK(onActivate), this);
    // Quitting ends the ring; its notification must not stay behind with dead buttons.
    g_signal_connect(application, "shutdown", G_CALLBACK(+[](GApplication*, gpointer self) {
                         static_cast<TockwellShell*>(self)->alarmEnded();
                     }),
                     this);
}

// The pending reload is cancelled first, since its source would otherwise outlive the shell. The
// dialogs go before the window whose web view they were built on, and both go before the
// application is released; left to the implicit member destruction, they would go after it.
TockwellShell::~TockwellShell() {
    g_clear_handle_id(&reloadSource, g_source_remove);
    dialogs.reset();
    window.reset();
    g_object_unref(contentManager);
    g_object_unref(application);
}

int TockwellShell::run(const std::string& programName, std::vector<ControlListener> listeners) {
    // A local, so the server and its callback, which captures this, are gone before run returns
    // and so before the shell can be destroyed.
    ControlServer server(std::move(listeners), getuid(),
                         [this](ControlCommand command) { post(command); });
    // Taken before the loop starts, because onReopen measures from it. The monotonic clock ignores
    // changes to the time of day.
    startMicroseconds = g_get_monotonic_time();
    // Tockwell reads its own arguments; GApplication would refuse unknown ones.
    char* arguments[] = {const_cast<char*>(programName.c_str()), nullptr};
    return g_application_run(G_APPLICATION(application), 1, arguments);
}

void TockwellShell::onStartup(GApplication*, gpointer self) {
    auto* shell = static_cast<TockwellShell*>(self);
    desktop::useProgramIcon(bundleIdentifier, shell->resources
                                                  ? std::optional(*shell->resources / clockIconName)
                                                  : std::nullopt);
    installMenuActions(shell->application,
                       [shell](MenuAction action) { shell->onMenuAction(action); });
    shell->installRingingActions();
    // Set before the menu bar is built from it; setMenuLanguage replaces it later.
    shell->pageLanguage = system_language(core::processEnvironment());
    shell->setMenubar(shell->pageLanguage);
}

void TockwellShell::onActivate(GApplication*, gpointer self) {
    auto* shell = static_cast<TockwellShell*>(self);
    // The window object stays set after its window has closed, so each activation after the first
    // counts as a reopen and no second window is made.
    if (shell->window) {
        shell->onReopen();
        return;
    }
    shell->createMainWindow();
}

void TockwellShell::createMainWindow() {
    const PageViewOptions options{resources ? *resources / "page" : std::filesystem::path(),
                                  paths.applicationSupport(bundleIdentifier) / "website-data",
                                  std::filesystem::path(g_get_user_cache_dir()) / bundleIdentifier};
    window = std::make_unique<MainWindow>(application, createPageView(options, contentManager));
    // Applies the policy kept so far, which setActivationPolicy may have changed since the
    // constructor chose it.
    window->setActivationPolicy(policy);
    dialogs = std::make_unique<PageDialogs>(window->webView(), window->window(),
                                            [this] { return pageLanguage; });
    watchPage(window->webView());
    gtk_widget_show_all(GTK_WIDGET(window->window()));
    window->focus();
}

// Activating the running application again (its D-Bus Activate) is this desktop's reopen.
void TockwellShell::onReopen() {
    // The cast comes before the division to keep fractions: 2,500,000 microseconds give 2.5
    // seconds, where integers would give 2.
    const double secondsSinceStart =
        static_cast<double>(g_get_monotonic_time() - startMicroseconds) / G_USEC_PER_SEC;
    if (reopenActivates(launchMode, secondsSinceStart)) {
        apply_control_command(*this, ControlCommand::activate);
    }
}

void TockwellShell::post(ControlCommand command) {
    // The null context is the global default one, which g_application_run iterates. The last
    // callback frees the job after its single run.
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer posted) -> gboolean {
            const auto* job = static_cast<const PostedCommand*>(posted);
            apply_control_command(*job->shell, job->command);
            return G_SOURCE_REMOVE;
        },
        new PostedCommand{this, command},
        [](gpointer posted) { delete static_cast<PostedCommand*>(posted); });
}

// Null both before the first activation and after the window has closed, so callers need only one
// check.
MainWindow* TockwellShell::openWindow() const {
    return window && window->exists() ? window.get() : nullptr;
}

void TockwellShell::setActivationPolicy(ActivationPolicy newPolicy) {
    // Stored even without an open window, so that createMainWindow can apply it.
    policy = newPolicy;
    if (MainWindow* open = openWindow()) {
        open->setActivationPolicy(policy);
    }
}

ShellWindow* TockwellShell::mainWindow() {
    return openWindow();
}

std::expected<void, std::string> TockwellShell::setMenuLanguage(const std::string& languageCode) {
    // The dialogs read pageLanguage through their callback, so they follow this change without
    // being rebuilt.
    pageLanguage = normalize_language(languageCode);
    setMenubar(pageLanguage);
    return {};
}

void TockwellShell::setMenubar(const std::string& languageCode) {
    GMenu* menu = build_macos_menu(languageCode);
    gtk_application_set_menubar(application, G_MENU_MODEL(menu));
    // The application holds its own reference to the menu, so the one from building it is dropped
    // here.
    g_object_unref(menu);
}

void TockwellShell::closeWindow() {
    if (MainWindow* open = openWindow()) {
        open->close();
    }
}

void TockwellShell::hideWindow() {
    if (MainWindow* open = openWindow()) {
        open->hide();
    }
}

void TockwellShell::startDragging() {
    if (MainWindow* open = openWindow()) {
        open->startDragging();
    }
}

std::optional<MonitorArea> TockwellShell::currentMonitor() {
    MainWindow* open = openWindow();
    return open != nullptr ? open->currentMonitor() : std::nullopt;
}

core::Size TockwellShell::innerSize() {
    MainWindow* open = openWindow();
    return open != nullptr ? open->innerSize() : core::Size{};
}

std::expected<void, std::string> TockwellShell::setSize(core::Size logicalSize) {
    MainWindow* open = openWindow();
    if (open == nullptr) {
        return std::unexpected("the window is closed");
    }
    open->resize(logicalSize);
    return {};
}

} // namespace tockwell
