#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/pictures/XfconfPictures.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

namespace desktop {
namespace {

constexpr const char* xfconfd = "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd";

// A session bus of the test's own; xfconfd, where a test starts it, runs on it as the test's
// child (so that the test ends it and reaps it) and writes its channels into a temporary
// folder.
class XfconfPicturesTest : public ::testing::Test {
protected:
    XfconfPicturesTest() {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        bus = g_test_dbus_new(G_TEST_DBUS_NONE);
        g_test_dbus_up(bus);
    }
    ~XfconfPicturesTest() override {
        if (daemon > 0) {
            kill(daemon, SIGTERM);
            waitpid(daemon, nullptr, 0);
        }
        g_test_dbus_down(bus);
        g_object_unref(bus);
        unsetenv("XDG_CONFIG_HOME");
    }

    bool startXfconfd() {
        gchar* arguments[] = {const_cast<gchar*>(xfconfd), nullptr};
        return g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                             nullptr, &daemon, nullptr);
    }

    // Runs the main loop until the condition holds or the time is up.
    static bool runUntil(const std::function<bool()>& condition, double seconds) {
        const gint64 end = g_get_monotonic_time() + static_cast<gint64>(seconds * 1e6);
        while (!condition() && g_get_monotonic_time() < end) {
            g_main_context_iteration(nullptr, FALSE);
            g_usleep(1000);
        }
        return condition();
    }

    void setPicture(const std::string& monitor, const std::string& picture) {
        const std::string command = "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitor" +
                                    monitor + "/workspace0/last-image -n -t string -s '" + picture +
                                    "'";
        // xfconfd may still be taking its name on the bus.
        ASSERT_TRUE(runUntil([&] { return std::system(command.c_str()) == 0; }, 10)) << command;
    }

    core::testing::TemporaryFolder folder;
    GTestDBus* bus = nullptr;
    GPid daemon = 0;
};

TEST_F(XfconfPicturesTest, ReadsEachMonitorsPictureFromARealXfconfd) {
    if (!g_file_test(xfconfd, G_FILE_TEST_IS_EXECUTABLE)) {
        GTEST_SKIP() << "xfconfd is not installed (package xfconf)";
    }
    ASSERT_TRUE(startXfconfd());
    setPicture("DUMMY0", "/usr/share/backgrounds/Kelvane-Mac-Sunrise.jpg");
    setPicture("DUMMY1", "file:///pictures/winter%20night.png");
    int changes = 0;
    {
        XfconfPictures pictures;
        pictures.setChangedHandler([&changes] { ++changes; });
        EXPECT_EQ(pictures.picture("DUMMY0"), std::nullopt) << "nothing is known before asking";
        ASSERT_TRUE(runUntil([&] { return pictures.picture("DUMMY0").has_value(); }, 10));
        EXPECT_EQ(pictures.picture("DUMMY0"),
                  std::filesystem::path("/usr/share/backgrounds/Kelvane-Mac-Sunrise.jpg"));
        ASSERT_TRUE(runUntil([&] { return pictures.picture("DUMMY1").has_value(); }, 10));
        EXPECT_EQ(pictures.picture("DUMMY1"), std::filesystem::path("/pictures/winter night.png"));
        EXPECT_EQ(changes, 2);

        // A monitor without a picture stays without one; a changed picture is noticed.
        g_usleep(1'100'000);
        EXPECT_EQ(pictures.picture("HDMI-1"), std::nullopt);
        setPicture("DUMMY0", "/pictures/other.png");
        ASSERT_TRUE(runUntil(
            [&] {
                return pictures.picture("DUMMY0") == std::filesystem::path("/pictures/other.png");
            },
            10));
        EXPECT_EQ(changes, 3);
        runUntil([] { return false; }, 0.3);
        EXPECT_EQ(pictures.picture("HDMI-1"), std::nullopt);
    }
}

// Owns the name and never answers, like a hung xfconfd.
class SilentService {
public:
    explicit SilentService(const char* name) {
        connection = g_dbus_connection_new_for_address_sync(
            g_getenv("DBUS_SESSION_BUS_ADDRESS"),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        filter = g_dbus_connection_add_filter(
            connection,
            [](GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer data) {
                if (incoming &&
                    g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
                    ++*static_cast<std::atomic<int>*>(data);
                    g_object_unref(message);
                    return static_cast<GDBusMessage*>(nullptr); // swallowed, never answered
                }
                return message;
            },
            &calls, nullptr);
        owner = g_bus_own_name_on_connection(connection, name, G_BUS_NAME_OWNER_FLAGS_NONE, nullptr,
                                             nullptr, nullptr, nullptr);
    }
    ~SilentService() {
        g_bus_unown_name(owner);
        g_dbus_connection_remove_filter(connection, filter);
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
    }

    std::atomic<int> calls = 0; // counted on GDBus's own thread

private:
    GDBusConnection* connection = nullptr;
    guint filter = 0;
    guint owner = 0;
};

TEST_F(XfconfPicturesTest, AServiceThatNeverAnswersNeverStopsTheAnimation) {
    const char* name = "local.kelvane.test.SilentXfconf";
    SilentService silent(name);
    XfconfPictures pictures(name);
    // The animation's 60 Hz timer, polling the picture on every frame.
    gint64 lastFrame = g_get_monotonic_time();
    gint64 largestGap = 0;
    int frames = 0;
    std::function<void()> frame = [&] {
        const gint64 now = g_get_monotonic_time();
        largestGap = std::max(largestGap, now - lastFrame);
        lastFrame = now;
        ++frames;
        (void)pictures.picture("DUMMY0");
    };
    const guint timer = g_timeout_add(
        16,
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_CONTINUE;
        },
        &frame);
    runUntil([] { return false; }, 5.0); // past two reply time-outs
    g_source_remove(timer);
    EXPECT_GE(silent.calls, 2) << "it keeps asking";
    EXPECT_EQ(pictures.picture("DUMMY0"), std::nullopt);
    EXPECT_GT(frames, 150);
    // A blocking read would stall a frame for the whole reply time-out (2 s).
    EXPECT_LT(largestGap, 500'000) << "largest gap between frames, microseconds";
}

} // namespace
} // namespace desktop
