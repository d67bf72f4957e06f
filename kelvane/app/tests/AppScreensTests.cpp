/*
 * Checks that App keeps one overlay, a window with its scene, for each connected screen while
 * screens come, go and change size. Overlays are matched by screen key, so a known screen keeps
 * its scene and a running shower. The fake screen list reports changes to App at once, and tests
 * then compare scene pointers, window records and counters. The last tests follow the start, a
 * repeated launch and the quit through the parts.
 */
#include "kelvane/app/tests/AppFixture.h"

namespace kelvane::testing {
namespace {

using AppScreens = AppTest;

TEST_F(AppScreens, MakesOneHiddenOverlayPerScreenInScreenOrder) {
    App& application = launch();
    ASSERT_EQ(application.overlays().size(), 2u);
    EXPECT_EQ(application.overlayKeys(), (std::vector<std::string>{"DUMMY0", "DUMMY1"}));
    EXPECT_EQ(application.overlays()[0].window->frame(), leftScreen.frame);
    EXPECT_EQ(application.overlays()[1].window->frame(), rightScreen.frame);
    // A scene counts from its own corner: the right screen lies at 1920, 56 on the desktop, but
    // its bounds begin at 0, 0.
    EXPECT_EQ(scene(1).bounds(), core::Rect(0, 0, 1280, 1024));
    for (const auto& record : windows.windows()) {
        EXPECT_FALSE(record->visible);
        // Being hidden is not enough here: the window must not have been brought to the front even
        // briefly.
        EXPECT_EQ(record->orderFrontCount, 0);
    }
}

TEST_F(AppScreens, KeepsTheSceneOfEveryScreenWhoseKeyIsUnchanged) {
    App& application = launch();
    // Plain pointers serve to compare identity, since two scenes could otherwise look alike.
    const KelvaneScene* left = application.overlays()[0].scene.get();
    const KelvaneScene* right = application.overlays()[1].scene.get();

    // The order changes and a new screen comes in between, so matching by position would mix up
    // the scenes.
    screens.setScreens({rightScreen, thirdScreen, leftScreen});

    ASSERT_EQ(application.overlays().size(), 3u);
    EXPECT_EQ(application.overlayKeys(), (std::vector<std::string>{"DUMMY1", "DUMMY2", "DUMMY0"}));
    EXPECT_EQ(application.overlays()[0].scene.get(), right);
    EXPECT_EQ(application.overlays()[2].scene.get(), left);
    // Two windows are kept and one is made for the new screen.
    EXPECT_EQ(windows.windows().size(), 3u);
}

TEST_F(AppScreens, AResizedScreenKeepsItsSceneAndItsShower) {
    App& application = launch();
    application.weather().snowNow();
    runFrames(30);
    const KelvaneScene* left = application.overlays()[0].scene.get();
    const desktop::Screen smaller =
        desktop::testing::makeScreen("DUMMY0", core::Rect(0, 0, 1600, 900));

    // Same key, smaller frame: the overlay is adjusted in place.
    screens.setScreens({smaller, rightScreen});

    EXPECT_EQ(application.overlays()[0].scene.get(), left);
    EXPECT_EQ(left->bounds(), core::Rect(0, 0, 1600, 900));
    EXPECT_EQ(application.overlays()[0].window->frame(), smaller.frame);
    EXPECT_TRUE(left->isActive());
    // Thirty frames at 1/60 are half a second; resizing must not set the scene's time back.
    EXPECT_NEAR(left->elapsed(), 0.5, 1e-9);
    EXPECT_EQ(windows.windows().size(), 2u);
}

TEST_F(AppScreens, OrdersOutAndDropsTheOverlayOfAnUnpluggedScreen) {
    App& application = launch();
    application.weather().snowNow();
    // Fetched before unplugging, so that the fate of the window can be read after its overlay is
    // gone.
    const auto unplugged = windows.windows()[1];
    ASSERT_TRUE(unplugged->visible);

    screens.unplug("DUMMY1");

    EXPECT_EQ(application.overlays().size(), 1u);
    EXPECT_FALSE(unplugged->visible);
    // At least once, because ordering out a hidden window again does no harm.
    EXPECT_GE(unplugged->orderOutCount, 1);
    EXPECT_TRUE(unplugged->destroyed);
    EXPECT_FALSE(windows.windows()[0]->destroyed);
}

TEST_F(AppScreens, RemovesTheDockSnowWindowOfAnUnpluggedScreen) {
    App& application = launch();
    // Remembered for comparison; after the unplugging the pointer must not be followed.
    const KelvaneScene* right = application.overlays()[1].scene.get();

    screens.unplug("DUMMY1");

    EXPECT_EQ(dock->removed, std::vector<const KelvaneScene*>{right});
}

TEST_F(AppScreens, AScreenPluggedInDuringAShowerJoinsItWithItsOwnDuration) {
    App& application = launch();
    application.weather().snowNow();
    runFrames(60);

    screens.plug(thirdScreen);

    ASSERT_EQ(application.overlays().size(), 3u);
    const KelvaneScene& joined = scene(2);
    EXPECT_TRUE(joined.isActive());
    EXPECT_TRUE(joined.snowfall());
    // The new screen draws a duration of its own between 25 and 65 seconds, counted from its own
    // start.
    EXPECT_GE(joined.deadline(), 25);
    EXPECT_LE(joined.deadline(), 65);
    // The fixed random seed gives the same two durations on each run, so this cannot fail by a
    // chance match.
    EXPECT_NE(joined.deadline(), scene(0).deadline());
    EXPECT_TRUE(windows.windows()[2]->visible);
    EXPECT_TRUE(application.isAnimating());
}

TEST_F(AppScreens, AScreenPluggedInWhileCalmStaysCalmAndHidden) {
    App& application = launch();
    screens.plug(thirdScreen);
    EXPECT_FALSE(scene(2).isActive());
    EXPECT_FALSE(windows.windows()[2]->visible);
    EXPECT_FALSE(application.isAnimating());
}

TEST_F(AppScreens, ARepeatedKeyReusesTheFirstOverlayOnly) {
    App& application = launch();
    const KelvaneScene* left = application.overlays()[0].scene.get();
    // The first entry takes over the existing overlay, which is then used up; the second needs a
    // new scene, or two windows would share one.
    screens.setScreens({leftScreen, leftScreen});
    ASSERT_EQ(application.overlays().size(), 2u);
    EXPECT_EQ(application.overlays()[0].scene.get(), left);
    EXPECT_NE(application.overlays()[1].scene.get(), left);
}

TEST_F(AppScreens, ReportsAMissingCompositorUntilOneStarts) {
    compositor.stop();
    App& application = launch();
    // Looks for a part of the sentence, which leaves its wording free to change.
    EXPECT_NE(application.statusLine().text().find("compositing manager"), std::string::npos);
    compositor.start();
    // The report is withdrawn once its cause is gone.
    EXPECT_EQ(application.statusLine().text(), "");
}

TEST_F(AppScreens, AShowerStartedAtLaunchShowsOnEveryScreen) {
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::atOnce});
    EXPECT_TRUE(scene(0).isActive());
    EXPECT_TRUE(scene(1).isActive());
    // Screens present when a shower begins share one deadline, unlike a screen that joins later.
    EXPECT_EQ(scene(0).deadline(), scene(1).deadline());
    EXPECT_TRUE(windows.windows()[0]->visible);
    EXPECT_TRUE(windows.windows()[1]->visible);
    EXPECT_TRUE(application.isAnimating());
}

TEST_F(AppScreens, OnlyALaunchByTheUserShowsTheSettingsAndInstallsTheSaver) {
    struct Case {
        LaunchKind kind;
        int expectedCalls;
    };
    for (const Case item : {Case{LaunchKind::byUser, 1}, Case{LaunchKind::byLoginLauncher, 0}}) {
        // The fakes outlive each App, so their counters are set back before the next launch.
        settings->shown = 0;
        saver->installs = 0;
        launch(LaunchOptions{item.kind, StartShower::no});
        EXPECT_EQ(settings->shown, item.expectedCalls);
        EXPECT_EQ(saver->installs, item.expectedCalls);
        // Destroys this App before the next one is built; otherwise both would exist for a while
        // on the same services and parts.
        app.reset();
    }
}

TEST_F(AppScreens, ALaunchAgainShowsTheSettingsAndMayBringAShower) {
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    // A reference, so the checks below read the current count.
    const int& settingsShown = settings->shown;
    // The default options show the window but bring no shower.
    application.applicationShouldHandleReopen(LaunchOptions{});
    EXPECT_EQ(settingsShown, 1);
    EXPECT_FALSE(application.anySceneActive());
    application.applicationShouldHandleReopen(
        LaunchOptions{LaunchKind::byUser, StartShower::atOnce});
    EXPECT_EQ(settingsShown, 2);
    EXPECT_TRUE(scene(0).isActive());
    EXPECT_TRUE(scene(1).isActive());
}

TEST_F(AppScreens, AFailedSaverInstallationIsReportedAndTheStartGoesOn) {
    saver->installResult = core::failure("disk full");
    App& application = launch();
    // The default launch counts as one by the user, which is why the saver is installed here at
    // all.
    EXPECT_EQ(application.statusLine().text(), "Could not install the screen saver: disk full");
    EXPECT_EQ(application.overlays().size(), 2u);
}

TEST_F(AppScreens, DrivesEveryPartThroughLaunchActivationAndQuit) {
    // App decides on the diagnostics while launching, so the setting must be stored first.
    ASSERT_TRUE(defaults.set("textDiagnostics", true));
    hotKeys->installResult = core::failure("no key handler");
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    EXPECT_EQ(textDiagnostics->installs, 1);
    EXPECT_EQ(saver->syncs, 1);
    EXPECT_EQ(settings->made, 1);
    EXPECT_EQ(desklets->starts, 1);
    // The user sees a general sentence; the handler's own error text does not appear in it.
    EXPECT_EQ(application.statusLine().text(), "Could not register the weather shortcuts.");

    const int statusReads = loginItem->statusReads;
    workspace.activate();
    // Launching reads the status too, so one activation is measured as the difference.
    EXPECT_EQ(loginItem->statusReads, statusReads + 1);
    EXPECT_GE(dock->geometryRefreshes, 1);

    application.applicationWillTerminate();
    // The hot keys are removed on quitting even though their installation had failed.
    EXPECT_EQ(hotKeys->removals, 1);
}

} // namespace
} // namespace kelvane::testing
