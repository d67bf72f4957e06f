/*
 * Exercises the tray icon on a real display: which tray is detected, that building an item writes
 * its icon file, and that repeated menu changes and destruction run no menu command. GTK must be
 * initialised first, and the main loop is turned by hand between steps so that queued GLib work
 * gets its turn.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/status/IndicatorStatusItem.h"
#include "platform/desktop/status/TrayPresence.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// The timeout sets a flag on this stack frame, so the function returns only once it has fired;
// other pending events are dispatched meanwhile.
void runMainLoopFor(int milliseconds) {
    bool done = false;
    g_timeout_add(
        milliseconds,
        [](gpointer flag) {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &done);
    while (!done) {
        g_main_context_iteration(nullptr, TRUE);
    }
}

// The virtual desktop's panel has an XEmbed tray and no StatusNotifierWatcher runs.
TEST(TrayPresence, FindsThePanelsSystemTray) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
    EXPECT_EQ(detectTrayPresence(), TrayPresence::systemTray);
}

TEST(IndicatorStatusItem, WritesItsIconAndSurvivesMenuRebuilds) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
    core::testing::TemporaryFolder folder;
    int activations = 0;
    {
        IndicatorStatusItem item({"local.kelvane.test", "Kelvane", folder / "icons"},
                                 {[&](const core::MenuItem&) { ++activations; }, {}});
        EXPECT_TRUE(std::filesystem::exists(folder / "icons/kelvane-snowflake.svg"));
        EXPECT_EQ(item.trayPresence(), TrayPresence::systemTray);
        for (int build = 0; build < 3; ++build) {
            item.setMenu({core::commandItem("Snow", "snowNow"),
                          core::commandItem("Permission", "requestDockAccess")});
            item.setVisibility("requestDockAccess", core::Visibility::hidden);
            runMainLoopFor(100);
        }
    }
    // Work still queued when the item was destroyed is dispatched here, inside the test.
    runMainLoopFor(100);
    EXPECT_EQ(activations, 0);
}

} // namespace
} // namespace desktop
