/*
 * Drives DockSnow through fakes of the dock probe, the windows and the timer, so that a test
 * decides when docks change and time passes. Giving the fake probe new docks makes DockSnow
 * measure; the results reach the scenes as dock rectangles and the host as DockState values.
 * Several tests first let a whole shower run out on the left screen, then check how often the
 * docks are read and when the snow window is shown, redrawn or destroyed.
 */
#include "kelvane/app/dock/DockSnow.h"
#include "kelvane/scene/DockSnowSurface.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/RandomSource.h"
#include "platform/desktop/testing/FakeDockProbe.h"
#include "platform/desktop/testing/FakeDockSnowWindow.h"
#include "platform/desktop/testing/FakeOverlayWindow.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using desktop::DockWindow;
using desktop::testing::makeScreen;

// Two small screens side by side, the right one's bottom 40 points higher.
const desktop::Screen leftScreen = makeScreen("DUMMY0", core::Rect(0, 0, 800, 600));
const desktop::Screen rightScreen = makeScreen("DUMMY1", core::Rect(800, 40, 600, 500));
// A panel along the left screen's bottom that reserves its height, and a dock in the middle
// of the right screen that reserves nothing.
const DockWindow leftPanel{11, core::Rect(0, 0, 800, 30), core::Rect(0, 0, 800, 30)};
const DockWindow rightDock{12, core::Rect(1000, 40, 300, 50), {}};

class Host final : public DockHost {
public:
    std::vector<Overlay>& dockOverlays() override { return overlays; }
    void showDockState(const DockState& state) override { states.push_back(state); }

    std::vector<Overlay> overlays;
    std::vector<DockState> states;
};

class DockSnowTest : public ::testing::Test {
protected:
    DockSnowTest() {
        // The language is a global setting, and ReportsWhatItMeasured leaves it German; each test
        // therefore starts by setting English again.
        KelvaneLanguage::set(Language::english);
        for (const desktop::Screen& screen : {leftScreen, rightScreen}) {
            Overlay overlay;
            overlay.screen = screen;
            // A scene's bounds start at the origin whatever its screen's position, so dock
            // rectangles must be moved into these coordinates.
            overlay.scene = std::make_unique<KelvaneScene>(
                core::Rect(core::Point{}, screen.frame.size), random);
            overlay.window = windows.makeOverlay(screen, {});
            host.overlays.push_back(std::move(overlay));
        }
        probe.setDocks({leftPanel, rightDock});
        dock.attach(&host);
    }

    KelvaneScene& scene(std::size_t index) { return *host.overlays.at(index).scene; }
    desktop::OverlayWindow& window(std::size_t index) { return *host.overlays.at(index).window; }

    // A short shower on the left screen, stepped as the animation timer steps it, until the
    // weather is over and only the snow on the panel is left.
    void settleSnowOnTheLeft() {
        // The scene must know its dock before flakes fall, or none could settle on it; the overlay
        // must be in front for the snow window to show.
        dock.refreshGeometry();
        window(0).orderFront();
        scene(0).start(Precipitation::snow, 6, ShowerLength::untilDeadline);
        // 20000 steps of 0.1 allow 2000 of scene time; the limit keeps a scene that never becomes
        // inactive from hanging the test.
        for (int step = 0; step < 20000 && scene(0).isActive(); ++step) {
            scene(0).advance(0.1);
            dock.refreshSnowWindow(scene(0));
        }
        ASSERT_FALSE(scene(0).isActive());
        ASSERT_TRUE(scene(0).hasVisibleSnow());
    }

    std::shared_ptr<core::RandomSource> random = std::make_shared<core::SeededRandomSource>(3);
    core::ManualScheduler scheduler;
    desktop::testing::FakeDockProbe probe;
    desktop::testing::FakeDockSnowWindowFactory snowWindows;
    desktop::testing::FakeWindowFactory windows;
    Host host;
    // Declared last, so it is destroyed first, while the probe, scheduler, factory and host it
    // refers to still exist. The empty drawer is allowed: DockSnowView::draw skips it.
    DockSnow dock{probe, snowWindows, scheduler, {}};
};

// The right dock's x is 1000 − 800 = 200 and its y is 40 − 40 = 0. The left panel reserves its
// full height and keeps all 30 points.
TEST_F(DockSnowTest, EachSceneGetsTheDockOfItsOwnScreenInViewCoordinates) {
    dock.refreshGeometry();
    EXPECT_EQ(scene(0).dock(), core::Rect(0, 0, 800, 30));
    // 50 high, not reserved: trimmed by 1.25 and moved by the window's origin.
    EXPECT_EQ(scene(1).dock(), core::Rect(200, 0, 300, 48.75));

    probe.setDocks({leftPanel});
    EXPECT_EQ(scene(1).dock(), core::Rect()) << "a change of the docks measures again";
}

TEST_F(DockSnowTest, ASideDockGivesNoSceneADock) {
    probe.setDocks({DockWindow{13, core::Rect(0, 0, 36, 600), core::Rect()}});
    EXPECT_EQ(scene(0).dock(), core::Rect());
    EXPECT_EQ(scene(1).dock(), core::Rect());
    EXPECT_EQ(host.states.back().statusText, "No visible bottom Dock to measure.");
}

TEST_F(DockSnowTest, ReportsWhatItMeasured) {
    struct Case {
        const char* what;
        bool measurable;
        std::vector<DockWindow> docks;
        DockState expected;
    };
    // The second dock's height of 48.75 is shown rounded as 49. In the last case a panel is
    // present, but missing access takes precedence over it.
    const Case cases[] = {
        {"both docks",
         true,
         {leftPanel, rightDock},
         {"Dock size: 800 × 30 pt, 300 × 49 pt", DockStatusTone::secondary,
          core::Visibility::hidden, "Kelvane"}},
        {"no dock",
         true,
         {},
         {"No visible bottom Dock to measure.", DockStatusTone::secondary, core::Visibility::hidden,
          "Kelvane"}},
        {"no access to the display",
         false,
         {leftPanel},
         {"Dock snow needs access to the X display.", DockStatusTone::warning,
          core::Visibility::shown, "Kelvane – Dock snow needs permission"}},
    };
    for (const Case& test : cases) {
        // Set before the docks, because setDocks sets off the measurement that depends on it.
        probe.measurable = test.measurable;
        probe.setDocks(test.docks);
        EXPECT_EQ(host.states.back(), test.expected) << test.what;
    }
    KelvaneLanguage::set(Language::german);
    probe.measurable = true;
    probe.setDocks({leftPanel});
    EXPECT_EQ(host.states.back().statusText, "Dock gemessen: 800 × 30 pt");
}

TEST_F(DockSnowTest, TrackingMeasuresOftenDuringWeatherRarelyForLyingSnowAndThenStops) {
    scene(0).start(Precipitation::snow, 60, ShowerLength::untilDeadline);
    dock.startTracking();
    // A second start must not add a second timer, or the four fires below would give eight reads.
    dock.startTracking();
    probe.reads = 0;
    // Half a period past the fires, so that rounding cannot move one across the end.
    scheduler.advance(0.35 * 4 + 0.17);
    EXPECT_EQ(probe.reads, 4) << "every fire while a scene is active";

    settleSnowOnTheLeft();
    probe.reads = 0;
    // The fires during the weather do not count towards the nine: with those four included, the
    // read would come at the fifth fire here.
    scheduler.advance(0.35 * 8);
    EXPECT_EQ(probe.reads, 0) << "eight fires";
    scheduler.advance(0.35);
    EXPECT_EQ(probe.reads, 1) << "every ninth fire, 3.15 s, with only lying snow";
    scheduler.advance(0.35 * 9);
    EXPECT_EQ(probe.reads, 2);
    EXPECT_TRUE(dock.isTracking());

    // Stopping leaves neither weather nor lying snow, so the next fire ends the timer itself,
    // without a call of stopTracking.
    scene(0).stop();
    scheduler.advance(0.35);
    EXPECT_FALSE(dock.isTracking()) << "nothing left to track";
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
}

TEST_F(DockSnowTest, TheSnowWindowFloatsJustAboveTheDockWhileSnowIsSeen) {
    settleSnowOnTheLeft();
    ASSERT_EQ(snowWindows.made.size(), 1u);
    const auto& snow = *snowWindows.made.front();
    // Radius of an 800 × 30 dock: 30 × 0.27 = 8.1; from 5 below that to 19 above the top.
    const double radius = DockSnowSurface{core::Rect(0, 0, 800, 30)}.radius();
    // With a radius of 8.1 the frame runs from y 16.9 to 49 before rounding, and 4 points past the
    // dock on either side.
    EXPECT_EQ(snow.frame, core::Rect(-4, 30 - radius - 5, 808, radius + 24).integral());
    EXPECT_TRUE(snow.visible);
    EXPECT_EQ(snow.stackedAbove, leftPanel.window);
    EXPECT_GT(snow.displayRequests, 0);

    window(0).orderOut();
    dock.refreshSnowWindow(scene(0));
    EXPECT_FALSE(snow.visible) << "its overlay is not on screen";
    window(0).orderFront();
    dock.refreshSnowWindow(scene(0));
    EXPECT_TRUE(snow.visible);

    // The same window 11 now stands upright at the left edge. The scene keeps its snow, and the
    // snow window is kept too, only hidden.
    probe.setDocks({DockWindow{11, core::Rect(0, 0, 36, 600), core::Rect()}});
    EXPECT_FALSE(snow.visible) << "the panel moved to the side: its snow is not seen";
    EXPECT_TRUE(scene(0).hasDockSnow());
    EXPECT_EQ(snowWindows.made.size(), 1u);
}

TEST_F(DockSnowTest, TheSnowWindowIsRedrawnOnlyWhenItsSnowChanges) {
    settleSnowOnTheLeft();
    const auto& snow = *snowWindows.made.front();
    // A baseline, since settling has already caused redraws; DockSnowView::show compares the snow
    // with what it last showed.
    const int requests = snow.displayRequests;
    scene(0).advance(0.1);
    dock.refreshSnowWindow(scene(0));
    EXPECT_EQ(snow.displayRequests, requests) << "the snow lies as it lay";

    WeatherOptions melting = scene(0).options();
    melting.retainSnow = false;
    scene(0).setOptions(melting);
    scene(0).advance(0.1);
    dock.refreshSnowWindow(scene(0));
    EXPECT_EQ(snow.displayRequests, requests + 1) << "the snow melts";
}

TEST_F(DockSnowTest, StoppingHidesTheSnowWindowsAndARemovedSceneLosesItsWindow) {
    settleSnowOnTheLeft();
    // The fake's record outlives the window it describes, so destroyed can still be read after the
    // removal.
    const auto& snow = *snowWindows.made.front();
    dock.stopTracking();
    EXPECT_FALSE(snow.visible);
    EXPECT_FALSE(snow.destroyed);

    dock.removeSnowWindow(scene(0));
    EXPECT_TRUE(snow.destroyed);
}

TEST_F(DockSnowTest, MeasuringBringsAnOverlayWithSnowBackAndSendsAnEmptyOneAway) {
    settleSnowOnTheLeft();
    window(0).orderOut();
    window(1).orderFront();
    dock.refreshGeometry();
    EXPECT_TRUE(window(0).isVisible()) << "its snow is to be seen";
    EXPECT_FALSE(window(1).isVisible()) << "nothing to show";
}

} // namespace
} // namespace kelvane
