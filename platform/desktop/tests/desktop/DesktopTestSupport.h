// What the tests that need the virtual desktop share: GTK on X11, and waiting for the main
// loop to deliver something.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace desktop::testing {

inline void initialiseGtk() {
    gdk_set_allowed_backends("x11");
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
}

// Runs the main loop until done() holds, for at most about ten seconds; answers done().
inline bool runMainLoopUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 1000 && !done(); ++round) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(10000);
    }
    return done();
}

} // namespace desktop::testing
