// Runs inside the virtual desktop, against a real xfconfd that its session bus starts.
#include "platform/core/Process.h"
#include "platform/desktop/pictures/XfceBackdrop.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Monitors are told apart by name alone. Properties stay in xfconfd when a test ends, so each test
// below works on a monitor of its own.
const core::Rect frame(0, 0, 1920, 1080);
// Xfce names a monitor by its connector, the legacy key.
Screen identified(const std::string& connector) {
    // The name passed here is longer than the connector, so a property path ending in
    // monitorTEST-1 can only come from the legacy key.
    Screen screen = testing::makeScreen(connector + " DEL-41076-1234567", frame);
    screen.legacyKey = connector;
    return screen;
}

const Screen screen = identified("TEST-1");
const Screen bareScreen = testing::makeScreen("TEST-2", frame);
const std::string folder = "/backdrop/screen0/monitorTEST-1";

// The output keeps the line break that xfconf-query prints, which is why expected values end in
// \n. A tool that fails or cannot be run also reads as "(missing)".
std::string query(const std::string& property) {
    const auto result = core::runProcess({"xfconf-query", "-c", "xfce4-desktop", "-p", property});
    return result && result->succeeded() ? result->standardOutput : "(missing)";
}

// The assertion only leaves this helper; the calling test is marked as failed but runs on.
void create(const std::string& property, const std::string& type, const std::string& value) {
    const auto result = core::runProcess(
        {"xfconf-query", "-c", "xfce4-desktop", "-p", property, "-n", "-t", type, "-s", value});
    ASSERT_TRUE(result && result->succeeded()) << property;
}

// Workspaces 0 and 3 leave a gap, so the backdrop has to find the existing ones rather than count
// up from zero. Only workspace 3 starts with an image-style, which covers both creating that
// property and overwriting it.
TEST(XfceBackdrop, SetsThePictureOnEveryWorkspaceOfTheMonitorAndGivesItBack) {
    create(folder + "/workspace0/last-image", "string", "/pictures/old.jpg");
    create(folder + "/workspace3/last-image", "string", "/pictures/older.jpg");
    create(folder + "/workspace3/image-style", "int", "1");
    // These colour parts are exact binary fractions, so reading them back can be compared for
    // equality without rounding trouble.
    const DesktopPictureOptions fitted{ImageScaling::proportionallyUpOrDown, false,
                                       FillColour{0.25, 0.5, 0.75, 1}};
    XfceBackdrop backdrop;
    ASSERT_TRUE(backdrop.setPicture(screen, "/pictures/Kelvane-Mac-16x9.png", fitted));

    for (const char* workspace : {"/workspace0", "/workspace3"}) {
        EXPECT_EQ(query(folder + workspace + "/last-image"), "/pictures/Kelvane-Mac-16x9.png\n");
        EXPECT_EQ(query(folder + workspace + "/image-style"), "4\n");
        EXPECT_EQ(query(folder + workspace + "/rgba1"),
                  "Value is an array with 4 items:\n\n0.250000\n0.500000\n0.750000\n1.000000\n");
    }
    // Setting the picture must not invent the workspaces in the gap.
    EXPECT_EQ(query(folder + "/workspace1/last-image"), "(missing)");
    EXPECT_EQ(backdrop.currentSetting(screen),
              (DesktopPictureSetting{"/pictures/Kelvane-Mac-16x9.png", fitted}));
}

TEST(XfceBackdrop, AMonitorWithoutBackdropGetsOneOnItsFirstWorkspace) {
    XfceBackdrop backdrop;
    EXPECT_EQ(backdrop.currentSetting(bareScreen), std::nullopt);
    ASSERT_TRUE(backdrop.setPicture(bareScreen, "/pictures/a b.png", {}));
    EXPECT_EQ(query("/backdrop/screen0/monitorTEST-2/workspace0/last-image"),
              "/pictures/a b.png\n");
    EXPECT_EQ(query("/backdrop/screen0/monitorTEST-2/workspace0/image-style"), "(missing)")
        << "no options given, none written";
}

TEST(XfceBackdrop, ReadsAPictureKeptAsAUri) {
    create("/backdrop/screen0/monitorTEST-3/workspace0/last-image", "string",
           "file:///pictures/a%20b.png");
    EXPECT_EQ(xfceCurrentPicture(testing::makeScreen("TEST-3", frame)),
              std::filesystem::path("/pictures/a b.png"));
}

} // namespace
} // namespace desktop
