/*
 * Checks notices passed between two objects over a real D-Bus session bus. The fixture starts a
 * bus for each test, which then sends signals and turns the main loop so that they can arrive.
 * Comparing the whole list of what was heard also catches extra or misordered notices.
 */
#include "platform/desktop/bus/BusNotifications.h"

#include <gtest/gtest.h>
#include <vector>

namespace desktop {
namespace {

constexpr const char* path = "/local/kelvane/test";
constexpr const char* interface = "local.kelvane.test";

// A private session bus for each test, gone with it.
class BusNotificationsTest : public ::testing::Test {
protected:
    BusNotificationsTest() : bus(g_test_dbus_new(G_TEST_DBUS_NONE)) { g_test_dbus_up(bus); }
    ~BusNotificationsTest() override {
        // Waits for the shared session connection to be dropped, so whatever a test body connected
        // must have let go of it by now.
        g_test_dbus_down(bus);
        g_object_unref(bus);
    }

    // Runs the main loop until the signals sent so far have come back.
    static void deliverPending() {
        // Never blocks and never stops early: even a quiet bus gets at least 100 ms, time for an
        // unwanted signal to show up.
        for (int turn = 0; turn < 50; ++turn) {
            g_main_context_iteration(nullptr, FALSE);
            g_usleep(2000);
        }
    }

    GTestDBus* bus;
};

TEST_F(BusNotificationsTest, ObserversHearTheirNotificationWithItsText) {
    std::vector<std::optional<std::string>> heard;
    {
        BusNotifications receiver(path, interface);
        BusNotifications sender(path, interface);
        receiver.observe("settings", [&heard](const std::optional<std::string>& object) {
            heard.push_back(object);
        });
        sender.post("settings", "1|de|0|1");
        sender.post("request", std::nullopt);
        sender.post("settings", std::nullopt);
        BusNotifications(path + std::string("/other"), interface).post("settings", "elsewhere");
        deliverPending();
    }
    // Of the four posts only two count: "request" has another name and "elsewhere" another object
    // path.
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"1|de|0|1", std::nullopt}));
}

TEST_F(BusNotificationsTest, ASignalWithOtherArgumentsCarriesNoText) {
    std::vector<std::optional<std::string>> heard;
    BusNotifications receiver(path, interface);
    receiver.observe("settings", [&heard](const std::optional<std::string>& object) {
        heard.push_back(object);
    });
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_TRUE(connection);
    // The first argument is a string, but with an integer beside it the observer must still be
    // called, and with no text.
    g_dbus_connection_emit_signal(connection, nullptr, path, interface, "settings",
                                  g_variant_new("(si)", "1|en", 3), nullptr);
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
    deliverPending();
    g_object_unref(connection);
    EXPECT_EQ(heard, std::vector<std::optional<std::string>>{std::nullopt});
}

} // namespace
} // namespace desktop
