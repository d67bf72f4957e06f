// Runs inside the virtual desktop (openbox keeps _NET_CURRENT_DESKTOP and _NET_ACTIVE_WINDOW).
#include "platform/core/Process.h"
#include "platform/desktop/tests/desktop/DesktopTestSupport.h"
#include "platform/desktop/x11/GtkWorkspaceEvents.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace desktop {
namespace {

// Checks that workspace switches and window activation, both reported through the X server, reach
// the handlers. Each test causes one real change, then runs the main loop until the matching
// counter rises. GoogleTest builds a new fixture for each test, so the counters start at zero.
class GtkWorkspaceEventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::initialiseGtk(); }

    void SetUp() override {
        events.setHandlers(WorkspaceHandlers{
            .resumed = {},
            .dayChanged = {},
            .workspaceChanged = [this] { ++workspaceChanges; },
            .activated = [this] { ++activations; },
        });
        // The root window's event mask must reach the server before another client acts.
        gdk_display_sync(gdk_display_get_default());
    }

    // The counter comes by reference so that the loop sees the handlers raise it. Only increments
    // after the call count: entered at 1, it waits for 2.
    static bool waitFor(const int& counter) {
        const int before = counter;
        return testing::runMainLoopUntil([&] { return counter > before; });
    }

    GtkWorkspaceEvents events{gdk_display_get_default()};
    int workspaceChanges = 0;
    int activations = 0;
};

TEST_F(GtkWorkspaceEventsTest, ASwitchToAnotherWorkspaceIsReported) {
    // Going to 1 and then back to 0 makes the second step a change too, and leaves workspace 0
    // current for later tests.
    for (const char* workspace : {"1", "0"}) {
        const auto result = core::runProcess({"xdotool", "set_desktop", workspace});
        ASSERT_TRUE(result && result->succeeded());
        EXPECT_TRUE(waitFor(workspaceChanges)) << "workspace " << workspace;
    }
}

TEST_F(GtkWorkspaceEventsTest, OurWindowBecomingActiveIsReported) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 200, 100);
    // Presenting shows the window and asks for focus; activation arrives later, through the main
    // loop.
    gtk_window_present(GTK_WINDOW(window));
    EXPECT_TRUE(waitFor(activations));
    gtk_widget_destroy(window);
}

} // namespace
} // namespace desktop
