// Runs inside the sway desktop: HEADLESS-1 1920x1080 at (0, 0), HEADLESS-2 1280x1024 right
// of it, both of the same model, so only the compositor's output names tell them apart.
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/x11/GdkScreenList.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace desktop {
namespace {

TEST(WaylandScreenList, TheOutputsAreKnownByTheCompositorsNames) {
    gdk_set_allowed_backends("wayland");
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    GdkDisplay* display = gdk_display_get_default();
    GdkScreenList list(display, makeMonitorNames(display));
    const auto screens = list.screens();
    ASSERT_EQ(screens.size(), 2U);
    EXPECT_EQ(screens[0].legacyKey, "HEADLESS-1");
    EXPECT_EQ(screens[1].legacyKey, "HEADLESS-2");
    EXPECT_NE(screens[0].displayKey, screens[1].displayKey);
    EXPECT_EQ(screens[0].frame, core::Rect(0, 0, 1920, 1080));
    EXPECT_EQ(screens[1].frame, core::Rect(1920, 1080 - 1024, 1280, 1024));
}

} // namespace
} // namespace desktop
