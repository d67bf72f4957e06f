/*
 * Lets the load sources read a made-up /proc and /sys in a temporary folder, so the results do not
 * depend on the machine running the tests. The fixture writes interface folders as the kernel
 * shows them, and the tests check which interfaces are listed, counted or active and how missing
 * files are treated.
 */
#include "kelvane/desklets/LinuxLoadSources.h"
#include "kelvane/desklets/tests/FileTree.h"

#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

// One interface folder of /sys/class/net as sysfs shows it.
struct Interface {
    std::string name;
    bool hasDevice;
    std::string type;
    std::string operstate;
    std::string flags;
    std::string extraFolder; // "wireless", "phy80211", "bridge", "bonding" or empty
};

class LinuxLoadSourcesTest : public ::testing::Test {
protected:
    // Gives each interface a carrier and the same counts, 1000 received and 2000 sent. A test that
    // needs something else overwrites single files afterwards.
    void add(const Interface& interface) {
        const std::string folder = "sys/class/net/" + interface.name + "/";
        tree.write({{folder + "type", interface.type + "\n"},
                    {folder + "operstate", interface.operstate + "\n"},
                    {folder + "carrier", "1\n"},
                    {folder + "flags", interface.flags + "\n"},
                    {folder + "statistics/rx_bytes", "1000\n"},
                    {folder + "statistics/tx_bytes", "2000\n"}});
        if (interface.hasDevice) {
            tree.makeFolder(folder + "device");
        }
        if (!interface.extraFolder.empty()) {
            tree.makeFolder(folder + interface.extraFolder);
        }
    }

    FileTree tree;
    // Takes its root from tree, so it must be declared after it.
    LinuxLoadSources sources{tree.root()};
};

// A device folder alone is not enough: bond0 has one but is a bond, and wwan0 has a type other
// than 1. usb0 is listed although it is down, so the state plays no part here. Either a wireless
// or a phy80211 folder makes an interface Wi-Fi, and the result is sorted by name, not by the
// order of adding.
TEST_F(LinuxLoadSourcesTest, OnlyDevicesThatAreWifiOrEthernetAreListed) {
    const Interface interfaces[] = {
        {"lo", false, "772", "unknown", "0x9", ""},
        {"br0", false, "1", "up", "0x1003", "bridge"},
        {"tun0", false, "65534", "unknown", "0x1091", ""},
        {"veth1a2b", false, "1", "up", "0x1003", ""},
        {"bond0", true, "1", "up", "0x1003", "bonding"},
        {"usb0", true, "1", "down", "0x1002", ""},
        {"wwan0", true, "519", "up", "0x1003", ""},
        {"wlp2s0", true, "1", "up", "0x1003", "phy80211"},
        {"wlan0", true, "1", "dormant", "0x1003", "wireless"},
        {"enp3s0", true, "1", "up", "0x1003", ""},
    };
    for (const Interface& interface : interfaces) {
        add(interface);
    }
    EXPECT_EQ(sources.interfaces(), (std::vector<NetworkInterface>{
                                        {"enp3s0", InterfaceKind::ethernet},
                                        {"usb0", InterfaceKind::ethernet},
                                        {"wlan0", InterfaceKind::wifi},
                                        {"wlp2s0", InterfaceKind::wifi},
                                    }));
}

TEST_F(LinuxLoadSourcesTest, CountersComeFromInterfacesThatAreUpAndRunning) {
    add({"enp3s0", true, "1", "up", "0x1003", ""});
    add({"usb0", true, "1", "down", "0x1003", ""}); // up, not running
    // 0x1002 lacks the lowest bit of 0x1003, the one that says the interface is switched on. The
    // operstate of up does not make up for that.
    add({"eth1", true, "1", "up", "0x1002", ""});   // switched off
    tree.write("sys/class/net/eth2/flags", "0x1003\n");
    tree.write("sys/class/net/eth2/operstate", "up\n");
    // 12x is not a whole number and there is no tx_bytes file, so eth2 gets no entry at all, not
    // one with zeros or with 12.
    tree.write("sys/class/net/eth2/statistics/rx_bytes", "12x\n");
    const auto counters = sources.linkCounters();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters.at("enp3s0"), (LinkCounters{1000, 2000}));
}

// wlan0 has a carrier but is dormant, so the carrier counts only when the state is unknown. That
// is where eth1 and eth2 differ. An interface without a folder is simply not active.
TEST_F(LinuxLoadSourcesTest, ALinkIsActiveWhenItsStateIsUpOrUnknownWithCarrier) {
    add({"enp3s0", true, "1", "up", "0x1003", ""});
    add({"wlan0", true, "1", "dormant", "0x1003", "wireless"});
    add({"eth1", true, "1", "unknown", "0x1003", ""});
    add({"eth2", true, "1", "unknown", "0x1003", ""});
    tree.write("sys/class/net/eth2/carrier", "0\n");
    EXPECT_TRUE(sources.linkIsActive("enp3s0"));
    EXPECT_FALSE(sources.linkIsActive("wlan0"));
    EXPECT_TRUE(sources.linkIsActive("eth1"));
    EXPECT_FALSE(sources.linkIsActive("eth2"));
    EXPECT_FALSE(sources.linkIsActive("gone0"));
}

TEST_F(LinuxLoadSourcesTest, MissingFilesGiveNothing) {
    EXPECT_EQ(sources.cpuTicks(), std::nullopt);
    EXPECT_EQ(sources.memoryShare(), std::nullopt);
    EXPECT_TRUE(sources.interfaces().empty());
    EXPECT_TRUE(sources.linkCounters().empty());
    // The same sources object now finds the files, so they are read at each call and not once at
    // construction.
    tree.write("proc/stat", "cpu  10 0 5 85 0 0 0 0\n");
    tree.write("proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 250 kB\n");
    EXPECT_EQ(sources.cpuTicks()->ticks[2], 5u);
    // The share is the memory in use: 1 − 250 / 1000 = 0.75.
    EXPECT_EQ(sources.memoryShare(), 0.75);
}

} // namespace
} // namespace kelvane::testing
