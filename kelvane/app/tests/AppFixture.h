// An App on in-memory desktop services and fake parts: two screens, a manual clock, a fixed
// random seed.
#pragma once

#include "kelvane/app/App.h"
#include "kelvane/app/testing/FakeDeskletsPart.h"
#include "kelvane/app/testing/FakeDockPart.h"
#include "kelvane/app/testing/FakeHotKeysPart.h"
#include "kelvane/app/testing/FakeLoginItemPart.h"
#include "kelvane/app/testing/FakeSaverPart.h"
#include "kelvane/app/testing/FakeSettingsWindowPart.h"
#include "kelvane/app/testing/FakeTextDiagnosticsPart.h"
#include "kelvane/app/testing/FakeWalkPart.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scheduler.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/testing/FakeCompositorWatch.h"
#include "platform/desktop/testing/FakeDesktopPictures.h"
#include "platform/desktop/testing/FakeNotifications.h"
#include "platform/desktop/testing/FakeOverlayWindow.h"
#include "platform/desktop/testing/FakeScreenList.h"
#include "platform/desktop/testing/FakeWorkspaceEvents.h"

#include <gtest/gtest.h>
#include <memory>

namespace kelvane::testing {

// The three screens stand side by side: the left one ends at x 1920, where the right one begins,
// and that one ends at 1920 + 1280 = 3200, where the third begins. The third is not connected
// until a test plugs it in.
inline const desktop::Screen leftScreen =
    desktop::testing::makeScreen("DUMMY0", core::Rect(0, 0, 1920, 1080));
inline const desktop::Screen rightScreen =
    desktop::testing::makeScreen("DUMMY1", core::Rect(1920, 56, 1280, 1024));
inline const desktop::Screen thirdScreen =
    desktop::testing::makeScreen("DUMMY2", core::Rect(3200, 180, 1600, 900));

// Holds the fakes and the App that runs on them. A test changes the fakes, settings or services
// first, then calls launch(), and afterwards reads the results from the same fakes. GoogleTest
// builds a new fixture for each test, so counters start at zero.
class AppTest : public ::testing::Test {
protected:
    AppTest() {
        // The language is set through a static call and not per App, so a test that changed it
        // would otherwise affect the next one.
        KelvaneLanguage::set(Language::english);
        screens.setScreens({leftScreen, rightScreen});
    }

    // Builds App and runs its start-up to the end. Changes to services must come before this call,
    // because it passes on a copy. The returned reference holds until app is reset or launch()
    // runs again.
    App& launch(LaunchOptions options = {}) {
        // A copy, since it is moved into App; services stays complete for another launch in the
        // same test.
        AppServices appServices = services;
        // Reads the member at the time of the call, so a test can change now after launching.
        appServices.now = [this] { return now; };
        // On a second launch the new App is constructed before the old one is destroyed, unless
        // the test resets app first.
        app = std::make_unique<App>(std::move(appServices), parts, options);
        app->applicationDidFinishLaunching();
        return *app;
    }

    // Moves the manual clock on one animation frame at a time.
    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            scheduler.advance(1.0 / 60.0);
        }
    }

    // Needs a launched App; the index follows the order of the overlays.
    const KelvaneScene& scene(std::size_t index) const { return *app->overlays().at(index).scene; }

    // Declared before defaults, whose file lies in it, and therefore destroyed after it.
    core::testing::TemporaryFolder folder;
    core::DefaultsStore defaults{folder / "defaults.json"};
    core::ManualScheduler scheduler;
    desktop::testing::FakeScreenList screens;
    desktop::testing::FakeWindowFactory windows;
    desktop::testing::FakeDesktopPictures pictures;
    desktop::testing::FakeWorkspaceEvents workspace;
    desktop::testing::FakeCompositorWatch compositor;
    desktop::testing::FakeNotifications notifications;
    // Comes after the fakes it is built from, because members are initialised in the order of
    // declaration.
    AppServices services{
        .defaults = defaults,
        .scheduler = scheduler,
        .random = std::make_shared<core::SeededRandomSource>(7),
        .screens = screens,
        .windows = windows,
        .pictures = pictures,
        .workspace = workspace,
        .compositor = compositor,
        .desktopNotifications = notifications,
    };
    // The parts are kept by their fake types, so tests can reach counters and results that the
    // interfaces in parts do not offer.
    std::shared_ptr<FakeTextDiagnosticsPart> textDiagnostics =
        std::make_shared<FakeTextDiagnosticsPart>();
    std::shared_ptr<FakeSaverPart> saver = std::make_shared<FakeSaverPart>();
    std::shared_ptr<FakeSettingsWindowPart> settings = std::make_shared<FakeSettingsWindowPart>();
    std::shared_ptr<FakeDeskletsPart> desklets = std::make_shared<FakeDeskletsPart>();
    std::shared_ptr<FakeHotKeysPart> hotKeys = std::make_shared<FakeHotKeysPart>();
    std::shared_ptr<FakeDockPart> dock = std::make_shared<FakeDockPart>();
    std::shared_ptr<FakeWalkPart> walkPart = std::make_shared<FakeWalkPart>();
    std::shared_ptr<FakeLoginItemPart> loginItem = std::make_shared<FakeLoginItemPart>();
    AppParts parts{
        .textDiagnostics = textDiagnostics,
        .saver = saver,
        .settings = settings,
        .desklets = desklets,
        .hotKeys = hotKeys,
        .dock = dock,
        .walk = walkPart,
        .loginItem = loginItem,
    };
    // Does not move with the scheduler; it changes when a test assigns it.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    // Declared last, so App is destroyed first, while the services and parts it uses still exist.
    std::unique_ptr<App> app;
};

} // namespace kelvane::testing
