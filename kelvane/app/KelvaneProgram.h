// The running program: the GTK/X11 desktop services, the defaults and the timers, and the
// App they are handed to.
#pragma once

#include "kelvane/app/App.h"
#include "kelvane/desklets/program/DeskletProgram.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Paths.h"
#include "platform/core/Scheduler.h"
#include "platform/desktop/bus/BusNotifications.h"
#include "platform/desktop/form/GtkFormWindow.h"
#include "platform/desktop/gtk/GdkCompositorWatch.h"
#include "platform/desktop/gtk/GioNotifications.h"
#include "platform/desktop/keys/X11HotKeyService.h"
#include "platform/desktop/pictures/DesktopPictureService.h"
#include "platform/desktop/x11/GdkScreenList.h"
#include "platform/desktop/x11/GtkDockSnowWindow.h"
#include "platform/desktop/x11/GtkOverlayWindow.h"
#include "platform/desktop/x11/GtkWorkspaceEvents.h"
#include "platform/desktop/x11/X11DockProbe.h"

#include <functional>
#include <memory>

namespace kelvane {

inline constexpr const char* kelvaneBundleIdentifier = "local.kelvane.app";

class KelvaneProgram {
public:
    // Needs GTK to be initialised; starts nothing until launch(). quit ends the main loop.
    KelvaneProgram(LaunchOptions launch, std::function<void()> quit);

    void launch() { application.applicationDidFinishLaunching(); }
    void reopen(const LaunchOptions& again) { application.applicationShouldHandleReopen(again); }
    void terminate() { application.applicationWillTerminate(); }

private:
    // The parts, made from the services above; called while `application` is constructed.
    AppParts makeParts();

    core::Paths paths;
    core::DefaultsStore defaults;
    std::unique_ptr<core::Scheduler> scheduler;
    desktop::GdkScreenList screens;
    desktop::GtkWindowFactory windows;
    desktop::DesktopPictureService pictures;
    desktop::GtkWorkspaceEvents workspace;
    desktop::GdkCompositorWatch compositor;
    desktop::GioNotifications desktopNotifications{"Kelvane"};
    desktop::BusNotifications notifications; // to and from the screen saver
    desktop::X11HotKeyService hotKeys;
    desktop::X11DockProbe dockProbe;
    desktop::GtkDockSnowWindowFactory dockSnowWindows;
    desktop::GtkFormWindowFactory formWindows;
    DeskletProgram desklets;
    App application;
};

} // namespace kelvane
