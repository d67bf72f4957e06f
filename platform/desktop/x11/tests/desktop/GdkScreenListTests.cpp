// Runs inside the virtual desktop: DUMMY0 1920x1080 at (0, 0), DUMMY1 1280x1024 right of it.
#include "platform/core/Process.h"
#include "platform/desktop/tests/desktop/DesktopTestSupport.h"
#include "platform/desktop/x11/GdkScreenList.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <string>
#include <vector>

namespace desktop {
namespace {

class GdkScreenListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::initialiseGtk(); }

    void SetUp() override {
        list.setChangedHandler([this] { ++changes; });
    }

    // Leaves the two monitors the next test expects.
    void TearDown() override {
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
            ASSERT_TRUE(result && result->succeeded()) << (result ? result->standardError : "");
        }
    }

    bool waitForChange() {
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
    // The dummy outputs carry no EDID: named by their connector, in their xrandr mode, and
    // the panel at the bottom of each monitor takes its edge off the visible frame.
    EXPECT_EQ(screens[1].name, "DUMMY1");
    ASSERT_TRUE(screens[1].mode);
    EXPECT_EQ(screens[1].mode->pixelWidth, 1280);
    EXPECT_EQ(screens[1].mode->pixelHeight, 1024);
    EXPECT_NEAR(screens[1].mode->refreshHertz, 60, 1);
    for (const Screen& screen : screens) {
        EXPECT_TRUE(screen.frame.contains(screen.visibleFrame));
    }
}

// What identifies a screen; the visible frame follows the panels, which re-reserve their
// edges on their own time after a monitor change.
std::vector<std::string> identities(const std::vector<Screen>& screens) {
    std::vector<std::string> texts;
    for (const Screen& screen : screens) {
        texts.push_back(
            screen.displayKey + " " + screen.legacyKey + " " + std::to_string(screen.frame.minX()) +
            " " + std::to_string(screen.frame.minY()) + " " + std::to_string(screen.frame.width()) +
            " " + std::to_string(screen.frame.height()));
    }
    return texts;
}

TEST_F(GdkScreenListTest, KeysStayTheSameAcrossUnpluggingAndReplugging) {
    const std::vector<Screen> before = list.screens();
    xrandr({"--output", "DUMMY2", "--mode", "1600x900_60", "--right-of", "DUMMY1"});
    ASSERT_TRUE(waitForChange());
    const std::vector<Screen> plugged = list.screens();
    ASSERT_EQ(plugged.size(), 3u);
    EXPECT_EQ(plugged[2].displayKey, "DUMMY2");
    EXPECT_EQ(plugged[2].frame, core::Rect(3200, 180, 1600, 900));

    xrandr({"--output", "DUMMY2", "--off"});
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(identities(list.screens()), identities(before));

    xrandr({"--output", "DUMMY2", "--mode", "1600x900_60", "--right-of", "DUMMY1"});
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(identities(list.screens()), identities(plugged));
}

TEST_F(GdkScreenListTest, DeviceRectanglesFlipBackToTheMonitorGeometry) {
    const std::vector<Screen> screens = list.screens();
    ASSERT_EQ(screens.size(), 2u);
    const GdkRectangle device = deviceRectangle(gdk_display_get_default(), screens[1].frame);
    EXPECT_EQ(device.x, 1920);
    EXPECT_EQ(device.y, 0);
    EXPECT_EQ(device.width, 1280);
    EXPECT_EQ(device.height, 1024);
}

} // namespace
} // namespace desktop
