// Runs inside the virtual desktop: DUMMY0 1920x1080 at (0, 0), DUMMY1 1280x1024 right of it.
#include "platform/core/Process.h"
#include "platform/desktop/GdkScreenList.h"
#include "platform/desktop/tests/desktop/DesktopTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace desktop {
namespace {

// Compares the monitor list with the real outputs while xrandr switches a third one on and off.
// The handler only counts changes, and tests wait for that count to rise, since GDK hears of a
// change only when the main loop dispatches the server's events.
class GdkScreenListTest : public ::testing::Test {
protected:
    // GTK has to be up before the first fixture is built, because list takes the default display
    // in its initialiser.
    static void SetUpTestSuite() { testing::initialiseGtk(); }

    void SetUp() override {
        list.setChangedHandler([this] { ++changes; });
    }

    // Leaves the two monitors the next test expects.
    void TearDown() override {
        // The replugging test ends with DUMMY2 switched on, so it is turned off here, and the
        // change awaited, before another test looks at the screens.
        if (list.screens().size() > 2) {
            xrandr({"--output", "DUMMY2", "--off"});
            EXPECT_TRUE(waitForChange());
        }
    }

    // Changes the outputs, then queries them, which makes the server announce the change.
    static void xrandr(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xrandr");
        for (const auto& command : {arguments, std::vector<std::string>{"xrandr"}}) {
            const auto result = core::runProcess(command);
            // A failure returns from this helper only; the calling test carries on to its own
            // wait.
            ASSERT_TRUE(result && result->succeeded()) << (result ? result->standardError : "");
        }
    }

    bool waitForChange() {
        // Only changes delivered from here on count. If the main loop ran between the xrandr call
        // and this line, the change would already be counted and the wait would run out.
        const int before = changes;
        return testing::runMainLoopUntil([&] { return changes > before; });
    }

    GdkScreenList list{gdk_display_get_default()};
    int changes = 0;
};

TEST_F(GdkScreenListTest, DescribesEachMonitorInSystemCoordinates) {
    const std::vector<Screen> screens = list.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].displayKey, "DUMMY0");
    EXPECT_EQ(screens[0].legacyKey, "DUMMY0");
    EXPECT_EQ(screens[0].frame, core::Rect(0, 0, 1920, 1080));
    EXPECT_EQ(screens[1].displayKey, "DUMMY1");
    // Top-aligned with a taller first monitor: its bottom edge sits 56 points up.
    EXPECT_EQ(screens[1].frame, core::Rect(1920, 56, 1280, 1024));
    EXPECT_EQ(screens[1].scaleFactor, 1);
}

TEST_F(GdkScreenListTest, KeysStayTheSameAcrossUnpluggingAndReplugging) {
    const std::vector<Screen> before = list.screens();
    xrandr({"--output", "DUMMY2", "--mode", "1600x900_60", "--right-of", "DUMMY1"});
    ASSERT_TRUE(waitForChange());
    const std::vector<Screen> plugged = list.screens();
    ASSERT_EQ(plugged.size(), 3u);
    EXPECT_EQ(plugged[2].displayKey, "DUMMY2");
    // It starts where DUMMY1 ends, 1920 + 1280 = 3200, and its bottom lies 1080 - 900 = 180 points
    // up.
    EXPECT_EQ(plugged[2].frame, core::Rect(3200, 180, 1600, 900));

    xrandr({"--output", "DUMMY2", "--off"});
    ASSERT_TRUE(waitForChange());
    // Whole screens are compared, so frames and legacy keys must return too, not just the display
    // keys.
    EXPECT_EQ(list.screens(), before);

    xrandr({"--output", "DUMMY2", "--mode", "1600x900_60", "--right-of", "DUMMY1"});
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(list.screens(), plugged);
}

TEST_F(GdkScreenListTest, DeviceRectanglesFlipBackToTheMonitorGeometry) {
    const std::vector<Screen> screens = list.screens();
    ASSERT_EQ(screens.size(), 2u);
    // The flip undoes the y-up frame: 1080 - (56 + 1024) = 0, the top of the desktop.
    const GdkRectangle device = deviceRectangle(gdk_display_get_default(), screens[1].frame);
    EXPECT_EQ(device.x, 1920);
    EXPECT_EQ(device.y, 0);
    EXPECT_EQ(device.width, 1280);
    EXPECT_EQ(device.height, 1024);
}

} // namespace
} // namespace desktop
