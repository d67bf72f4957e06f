/*
 * Lays out the etc, proc and sys files of a made-up machine in a file tree, lets LinuxSystemFacts
 * read them and compares the labels and values that systemFactList makes of the result. What is
 * not read from files, such as disk space, the login shell and the environment, is answered by
 * lambdas in SystemCalls, so the expected values are fixed. The tests run from a full machine
 * through one with nothing to read to one with a few sources spoiled. Facts are checked by their
 * position in the list, so a new or moved fact shifts the indexes used here.
 */
#include "kelvane/desklets/LinuxSystemFacts.h"
#include "kelvane/desklets/tests/FileTree.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Files.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

std::string fixture(const std::string& name) {
    return core::readFile(std::string(KELVANE_DESKLET_FIXTURES) + "/" + name).value();
}

// A hardware database with the one GPU the tree's DRM device names.
const char* hardwareDatabase = "# pci.ids\n"
                               "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
                               "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
                               "10de  NVIDIA Corporation\n"
                               "\t2484  GA104 [GeForce RTX 3070]\n"
                               "\t\t1043 87b8  GeForce RTX 3070 TUF\n"
                               "8086  Intel Corporation\n";

// Stands in for the lookups that do not go through the file tree. The answers are chosen so that
// the expected list shows each of them being used.
SystemCalls fakeCalls() {
    return SystemCalls{
        .volumeSpace = [](const std::filesystem::path&) -> std::optional<VolumeSpace> {
            // Drive sizes are shown in decimal gigabytes with up to two places: 412'300'000'000
            // bytes become 412.3 GB and 994'662'584'320 become 994.66 GB.
            return VolumeSpace{412'300'000'000, 994'662'584'320};
        },
        .interfaceAddress = [](const std::string& interface) -> std::optional<std::string> {
            // Only eth0 has an address, so the network fact comes out right only if the interface
            // found in the route table is the one asked about.
            return interface == "eth0" ? std::optional<std::string>("192.168.2.14") : std::nullopt;
        },
        .loginShell = [] { return std::optional<std::string>("/usr/bin/zsh"); },
        .environment = [](const std::string& name) -> std::optional<std::string> {
            // With LANG as the only variable set, the region has to come from it, and its ".UTF-8"
            // ending must be cut to give "de_DE".
            return name == "LANG" ? std::optional<std::string>("de_DE.UTF-8") : std::nullopt;
        },
    };
}

// The mode differs from the 1920 by 1080 rectangle on purpose: the expected 3840 × 2160 shows that
// the mode is preferred. Its 59.997 Hz is rounded to 60.
desktop::Screen monitor() {
    desktop::Screen screen = desktop::testing::makeScreen("DUMMY0", core::Rect(0, 0, 1920, 1080));
    screen.name = "DELL U2720Q";
    screen.mode = desktop::DisplayMode{3840, 2160, 59.997};
    return screen;
}

class LinuxSystemFactsTest : public ::testing::Test {
protected:
    // The language is set globally, not per reader, so a test that ran before may have left
    // another one, and the expected labels are English.
    LinuxSystemFactsTest() { KelvaneLanguage::set(Language::english); }

    void writeMachine() {
        // The values exercise conversions: the CPU range 0-15 gives 16 cores, and the upper-case
        // PCI_ID 10DE:2484 has to match the lower-case database entries. BUILD_ID is appended to
        // the captured os-release because the first fact shows it in brackets after the version.
        tree.write({
            {"etc/os-release", fixture("os-release") + "BUILD_ID=20261201\n"},
            {"sys/class/dmi/id/product_name", "ThinkPad X1 Carbon Gen 11\n"},
            {"etc/machine-info", "PRETTY_HOSTNAME=\"Anna's ThinkPad\"\n"},
            {"proc/sys/kernel/hostname", "anna-x1\n"},
            {"proc/cpuinfo", fixture("cpuinfo")},
            {"sys/devices/system/cpu/online", "0-15\n"},
            {"sys/class/drm/card0/device/uevent", "DRIVER=nvidia\nPCI_ID=10DE:2484\n"},
            {"sys/class/drm/card0-HDMI-A-1/status", "connected\n"},
            {"usr/share/hwdata/pci.ids", hardwareDatabase},
            {"proc/meminfo", "MemTotal: 16777216 kB\nMemAvailable: 1 kB\n"
                             "SwapTotal: 2097152 kB\nSwapFree: 1048576 kB\n"},
            {"proc/net/route", fixture("route")},
            {"proc/sys/kernel/osrelease", "6.1.0-28-amd64\n"},
            {"proc/uptime", "183840.52 1000.00\n"},
        });
    }

    // Builds a new reader on each call, so files a test has overwritten since writeMachine are
    // seen.
    std::vector<Fact> facts(std::optional<desktop::Screen> screen) const {
        const LinuxSystemFacts reader(tree.root(), "/home/anna", fakeCalls());
        return systemFactList(reader.read(screen, Appearance::dark));
    }

    FileTree tree;
};

TEST_F(LinuxSystemFactsTest, AllSeventeenFactsOfAWellDescribedMachine) {
    writeMachine();
    // Worked values: 16777216 kB of memory are 16 GB in steps of 1024, and swap used is 2097152 -
    // 1048576 = 1048576 kB, or 1 GB. An uptime of 183840 seconds is two days (172800) and 11040
    // seconds more, which is three full hours, so "2d 3h".
    const std::vector<Fact> expected{
        {"Debian GNU/Linux", "12 (20261201)"},
        {"Model", "ThinkPad X1 Carbon Gen 11"},
        {"Computer name", "Anna's ThinkPad"},
        {"Chip", "AMD EPYC"},
        {"CPU", "16 logical cores"},
        {"Graphics", "NVIDIA Corporation GeForce RTX 3070"},
        {"Memory", "16 GB"},
        {"Swap used", "1 GB"},
        {"Drive", "412.3 GB free / 994.66 GB"},
        {"Display", "DELL U2720Q"},
        {"Resolution", "3840 × 2160 · 60 Hz"},
        {"Network", "eth0 · 192.168.2.14"},
        {"Kernel", "Linux 6.1.0-28-amd64"},
        {"Shell", "zsh"},
        {"Appearance", "Dark"},
        {"Region", "de_DE"},
        {"Uptime", "2d 3h"},
    };
    EXPECT_EQ(facts(monitor()), expected);
}

TEST_F(LinuxSystemFactsTest, MissingSourcesGiveTheFallbacks) {
    // The tree stays empty and each call answers with nothing, so what the list still shows is a
    // fallback.
    const LinuxSystemFacts reader(
        tree.root(), "/home/anna",
        SystemCalls{
            .volumeSpace =
                [](const std::filesystem::path&) { return std::optional<VolumeSpace>(); },
            .interfaceAddress = [](const std::string&) { return std::optional<std::string>(); },
            .loginShell = [] { return std::optional<std::string>(); },
            .environment = [](const std::string&) { return std::optional<std::string>(); },
        });
    const std::vector<Fact> list = systemFactList(reader.read(std::nullopt, Appearance::light));
    // A missing source must not drop its line. This is an ASSERT because list[0] is read below.
    ASSERT_EQ(list.size(), 17u);
    std::vector<std::string> values;
    for (const Fact& fact : list) {
        values.push_back(fact.value);
    }
    EXPECT_EQ(list[0].label, "Linux");
    // Model and network have wordings of their own for a missing value, and the appearance is
    // passed in by the caller; the other values fall back to a dash.
    EXPECT_EQ(values, (std::vector<std::string>{"–", "PC", "–", "–", "–", "–", "–", "–", "–", "–",
                                                "–", "No active default connection", "–", "–",
                                                "Light", "–", "–"}));
}

TEST_F(LinuxSystemFactsTest, WithoutPrettyNameOrDatabaseTheHostNameAndTheDriverServe) {
    // The full machine has to be written first, because the writes below replace single files of
    // it.
    writeMachine();
    tree.write("etc/machine-info", "CHASSIS=laptop\n");
    // The database now lacks vendor 10de, so the graphics fall back to the DRIVER line of the
    // uevent file.
    tree.write("usr/share/hwdata/pci.ids", "8086  Intel Corporation\n");
    // Firmware placeholder text counts as no model name, which leads to "PC".
    tree.write("sys/class/dmi/id/product_name", "To Be Filled By O.E.M.\n");
    tree.write("proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 48.00\n");
    const auto list = facts(std::nullopt);
    EXPECT_EQ(list[1].value, "PC");
    EXPECT_EQ(list[2].value, "anna-x1");
    // No processor name: the graphics stand in for the chip.
    EXPECT_EQ(list[3].value, "nvidia");
    EXPECT_EQ(list[5].value, "nvidia");
}

TEST(SystemFactTexts, ResolutionWithAndWithoutAMode) {
    desktop::Screen screen = monitor();
    // A refresh rate of 0 means unknown: the "Hz" part is left out and the size stays.
    screen.mode->refreshHertz = 0;
    EXPECT_EQ(resolutionText(screen), "3840 × 2160");
    // Without a mode the size comes from the screen's rectangle times its scale: 1920 × 2 by 1080
    // × 2 gives 3840 × 2160.
    screen.mode.reset();
    screen.scaleFactor = 2;
    EXPECT_EQ(resolutionText(screen), "3840 × 2160");
    // The lambda answers "de_DE" for any other variable, so "sv_SE" shows that LC_ALL takes
    // precedence and that the "@euro" modifier is cut off.
    EXPECT_EQ(localeIdentifier([](const std::string& name) -> std::optional<std::string> {
                  return name == "LC_ALL" ? std::optional<std::string>("sv_SE@euro") : "de_DE";
              }),
              "sv_SE");
}

} // namespace
} // namespace kelvane::testing
