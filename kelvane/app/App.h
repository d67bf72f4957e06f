// Kelvane's application controller: the start-up sequence and quitting, one overlay window
// with its scene per screen, the on-demand animation timer, the weather control's view of the
// scenes, the status menu's and the settings window's actions, the global shortcuts' actions,
// the wallpaper poll and applying or restoring the wallpapers, the Christmas season, the walk
// and sled switches, the saver's settings and preview, start at login, what the dock part
// measures, the About alert and the notices. The parts it is handed (dock, walk, settings
// window, hot keys, saver, desklets, login item, text diagnostics) do the desktop work it
// asks for. Main thread only.
#pragma once

#include "kelvane/app/AppParts.h"
#include "kelvane/app/AppServices.h"
#include "kelvane/app/LaunchOptions.h"
#include "kelvane/app/Overlay.h"
#include "kelvane/app/StatusLine.h"
#include "kelvane/app/UserNotices.h"
#include "kelvane/app/control/MenuActions.h"
#include "kelvane/app/control/WeatherControl.h"
#include "kelvane/app/control/WeatherTargets.h"
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/status/StatusItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

enum class SunRefresh { whenPictureChanged, always };
struct WallpaperRecords;

class App final : public WeatherTargets, public SettingsOwner, public DockHost {
public:
    App(AppServices services, AppParts parts, LaunchOptions launch);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The start-up sequence, once, when the main loop is about to run.
    void applicationDidFinishLaunching();
    // Another launch asked for the running instance; its "--shower" starts a shower here.
    void applicationShouldHandleReopen(const LaunchOptions& again);
    void applicationWillTerminate();
    void quit();

    // The status item and its menu, rebuilt whenever a text in it changes; the settings
    // window's Desklets pull-down follows along.
    void makeMenu();
    void rebuildMenu();
    // Switches and stores the language, then rebuilds every text on show.
    void changeLanguage(Language language);
    // The shortcuts in the settings and the menu, after a shortcut or its recording changed.
    void refreshShortcutTexts();
    // The "Start at login" checkbox was switched; it shows the resulting state afterwards.
    void changeLoginItem(OnOff startsAtLogin);
    // The checkbox follows the login item's status.
    void refreshLoginItem();
    // The About & license alert; returns when the user closes it.
    void showLicense();

    void rebuildScreens();
    void refreshWallpapers();
    // Refreshes one overlay's wallpaper-derived scene state; true when anything changed.
    bool updateSun(Overlay& overlay, const desktop::Screen& screen, SunRefresh refresh);
    void refreshChristmas();
    // The settings window's "Apply wallpaper" and "Restore wallpaper".
    void applyWallpaper();
    void restoreWallpaper();
    void applyWalkSetting();
    // The settings window: built at launch and on a language change; its state and events.
    void makeSettings();
    SettingsFormState settingsState() const override;
    void settingsEvent(const core::FormEvent& event) override;
    // Actions of the walk and sled switches: store, tell the saver, apply to the scenes.
    void changeWalk(OnOff on);
    void changeSled(OnOff on);
    // The screen saver's menu entries: its settings (after installing it) and the preview.
    void openSaverSettings();
    void showPreview();
    // The settings window's clock switch: stored and told to the saver and the preview.
    void changeSaverClock(OnOff on);
    void occlusionChanged();
    void compositorChanged();

    void wakeTimer();
    bool needsAnimation() const;
    void sleepWhenIdle();

    // What weather control reaches the scenes and the settings window through.
    void prepareDockForShower() override;
    void startShowers(Precipitation precipitation, double durationSeconds) override;
    void stopShowers() override;
    bool anySceneActive() const override;
    bool anySceneHasVisibleSnow() const override;
    bool dockMeasurable() const override;
    bool weatherVisible() const override { return services.compositor.isComposited(); }
    void applyOptions(const WeatherOptions& options) override;
    void wakeAnimation() override { wakeTimer(); }
    void stopAnimationWhenIdle() override { sleepWhenIdle(); }
    void showStatus(const std::string& text) override { message.show(text); }
    void showAutomatic(OnOff automatic) override;

    // What the dock part works on and reports to.
    std::vector<Overlay>& dockOverlays() override { return overlayList; }
    void showDockState(const DockState& state) override;

    const std::vector<Overlay>& overlays() const { return overlayList; }
    std::vector<std::string> overlayKeys() const;
    WeatherControl& weather() { return weatherControl; }
    StatusLine& statusLine() { return message; }
    bool isAnimating() const { return timer != core::noTimer; }

private:
    Overlay makeOverlay(const desktop::Screen& screen);
    void retireOverlays(std::vector<Overlay>& retired);
    void continueShowerOn(std::vector<Overlay*>& fresh);
    void startShowerOn(Overlay& overlay, Precipitation precipitation, double durationSeconds);
    void tick();
    void advanceOverlay(Overlay& overlay, double seconds);
    void applyWalk(Overlay& overlay, std::optional<Travellers> wanted);
    void storeWalkSwitch(const char* key, OnOff on);
    void storeSaverSwitch(const char* key, OnOff on);
    void sliderChanged(const core::FormEvent& event);
    static void performDeskletEntry(App& app, const core::FormEvent& event);
    void timingChanged(const core::FormEvent& event);
    void observeDesktop();
    void reportCompositor();
    void reportDamagedSettings();
    void connectMenuActions();
    void recordPreviousWallpaper(WallpaperRecords& records, const desktop::Screen& screen);
    void refreshSunEverywhere();
    void runWallpaperRequest(WallpaperRequest request);
    SaverPreviewLook previewLook(const WeatherOptions& options) const;
    void installSaver();
    void installHotKeys();

    AppServices services;
    AppParts parts;
    LaunchOptions launch;
    StatusLine message;
    UserNotices notices;
    WeatherControl weatherControl;
    MenuActions menuActions;
    std::unique_ptr<desktop::StatusItem> status;
    DockState dockState;

    std::vector<Overlay> overlayList;
    core::TimerId wallpaperTimer = core::noTimer;
    core::TimerId timer = core::noTimer;
    double timerInterval = 0; // seconds
    double lastTick = 0;
    bool launched = false;
};

} // namespace kelvane
