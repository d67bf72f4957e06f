// The running Tockwell: the GTK application with its menu, the main window with the page,
// the command bridge, the control commands that arrive from the listener threads, and what
// ringing needs of the desktop (the window brought forward, the notification, a page that
// must come back when its web process ends).
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "tockwell/native/ControlServer.h"
#include "tockwell/native/LaunchMode.h"
#include "tockwell/native/MenuBar.h"
#include "tockwell/native/ProductIdentity.h"
#include "tockwell/native/gtk/MainWindow.h"
#include "tockwell/native/gtk/PageDialogs.h"
#include "tockwell/native/gtk/ScriptBridge.h"
#include "tockwell/native/gtk/SystemDisplayPower.h"

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tockwell {

class TockwellShell final : public ShellApplication, public ShellServices {
public:
    TockwellShell(LaunchMode mode, core::Paths paths);
    ~TockwellShell() override;
    TockwellShell(const TockwellShell&) = delete;
    TockwellShell& operator=(const TockwellShell&) = delete;

    // Serves the listeners and runs the event loop until the window closes or the
    // application quits; returns the exit status.
    int run(const std::string& programName, std::vector<ControlListener> listeners);

    void setActivationPolicy(ActivationPolicy newPolicy) override;
    ShellWindow* mainWindow() override;

    std::expected<void, std::string> setMenuLanguage(const std::string& languageCode) override;
    void closeWindow() override;
    void hideWindow() override;
    void startDragging() override;
    std::optional<MonitorArea> currentMonitor() override;
    core::Size innerSize() override;
    std::expected<void, std::string> setSize(core::Size logicalSize) override;
    void alarmRinging(const RingingAlarm& alarm) override;
    void alarmEnded() override;

private:
    static void onStartup(GApplication* application, gpointer self);
    static void onActivate(GApplication* application, gpointer self);
    void createMainWindow();
    // Builds the menu bar in the language and puts it on the application.
    void setMenubar(const std::string& languageCode);
    void onReopen();
    void onMenuAction(MenuAction action);
    void showAbout();
    // Ringing (ShellRinging.cpp): the notification's actions and a page that must reload.
    void installRingingActions();
    void watchPage(WebKitWebView* view);
    static void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason,
                                       gpointer self);
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    void reloadPage();
    // Dispatches one of the actions the page's bridge listens for.
    void sendPageAction(const std::string& name, const std::string& alarmId = "");
    static void editPage(WebKitWebView* page, const char* command);
    // Thread-safe: queues the command for the main loop.
    void post(ControlCommand command);
    MainWindow* openWindow() const;

    LaunchMode launchMode;
    ActivationPolicy policy;
    core::Paths paths;
    // The bundle's resources folder, found once at start-up; wake's helpers lie inside it.
    std::expected<std::filesystem::path, core::Error> resources;
    GtkApplication* application;
    WebKitUserContentManager* contentManager;
    SystemDisplayPower power;
    WakeCommands wake;
    ScriptBridge bridge;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<PageDialogs> dialogs;
    // The page's language as it last reported it, the system's until then.
    std::string pageLanguage;
    std::optional<RingingAlarm> ringing;
    // The alarm to ring again once the reloaded page has started.
    std::optional<std::string> ringAfterReload;
    gint64 lastTerminationMicroseconds = 0;
    guint reloadSource = 0;
    gint64 startMicroseconds = 0;
};

} // namespace tockwell
