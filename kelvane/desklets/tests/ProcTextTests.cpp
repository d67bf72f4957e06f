/*
 * Checks the parsers that turn the text of proc and similar system files into numbers, names and
 * maps. Captured fixture files show that real input is understood, and short handwritten strings
 * cover the malformed cases. Parsers for a single value answer nullopt when the text does not fit,
 * while those that return a map leave out the bad lines and keep the rest. The shares are computed
 * from parsed values, so those tests cover both steps.
 */
#include "kelvane/desklets/LoadMeter.h"
#include "kelvane/desklets/ProcText.h"
#include "platform/core/Files.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

std::string fixture(const std::string& name) {
    return core::readFile(std::string(KELVANE_DESKLET_FIXTURES) + "/" + name).value();
}

TEST(ProcText, ReadsTheCpuLineOfTwoCapturedSamplesIntoABusyShare) {
    const auto first = parseCpuTicks(fixture("proc-stat-1"));
    const auto second = parseCpuTicks(fixture("proc-stat-2"));
    // Both optionals are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ticks[0], 1091635u); // user
    EXPECT_EQ(first->ticks[3], 406736u);  // idle
    const auto share = cpuShare(*first, *second);
    ASSERT_TRUE(share);
    // A lower bound above 0 also proves that the two captures differ; identical ones would give no
    // share.
    EXPECT_GT(*share, 0.0);
    EXPECT_LE(*share, 1.0);
}

TEST(ProcText, RejectsCpuLinesThatDoNotParse) {
    // In turn: no text, a single core's line instead of the total, too few counters, a counter
    // that is no number, a negative one, and another kind of line.
    for (const char* text : {"", "cpu0 1 2 3 4 5\n", "cpu  1 2 3\n", "cpu  1 2 x 4\n",
                             "cpu  1 2 3 -4\n", "intr 1 2 3 4 5\n"}) {
        EXPECT_EQ(parseCpuTicks(text), std::nullopt) << text;
    }
    // Kernels before 2.6.11 have four counters only.
    EXPECT_EQ(parseCpuTicks("cpu 1 2 3 4\n")->ticks[3], 4u);
}

TEST(ProcText, MemoryShareIsWhatIsNotAvailable) {
    const auto memory = parseMemInfo(fixture("meminfo"));
    // The file's kB are units of 1024 bytes, and the map holds bytes.
    EXPECT_EQ(memory.at("MemTotal"), 24678060ull * 1024);
    EXPECT_EQ(memory.at("SwapTotal"), 0u);
    // Used is total minus available, here about 0.096 of the memory. The unit cancels out in the
    // division.
    EXPECT_NEAR(*usedMemoryShare(memory), 1 - 22319760.0 / 24678060.0, 1e-12);
    // Lines without the unit, with a negative or a too large number are left out.
    const auto odd = parseMemInfo("MemTotal: 100\nMemAvailable: -5 kB\nHugePages_Total: 0\n"
                                  "Big: 99999999999999999999 kB\n");
    EXPECT_TRUE(odd.empty());
    EXPECT_EQ(usedMemoryShare(odd), std::nullopt);
    // A total of 0 gives no share instead of a division by zero.
    EXPECT_EQ(usedMemoryShare(parseMemInfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n")), std::nullopt);
}

TEST(ProcText, KeyValueFilesUndoShellQuoting) {
    const auto release = parseKeyValueFile(fixture("os-release"));
    EXPECT_EQ(release.at("NAME"), "Debian GNU/Linux");
    EXPECT_EQ(release.at("VERSION_ID"), "12");
    // Of the six lines three survive: the comment, the value whose quote is never closed and the
    // line without a key are dropped. An escaped quote inside quotes becomes a plain one.
    const auto info =
        parseKeyValueFile("# comment\nPRETTY_HOSTNAME=\"Anna's laptop\"\n"
                          "CHASSIS=laptop\nBROKEN=\"open\n=value\nICON_NAME=\"a\\\"b\"\n");
    EXPECT_EQ(info.at("CHASSIS"), "laptop");
    EXPECT_EQ(info.at("ICON_NAME"), "a\"b");
    EXPECT_FALSE(info.contains("BROKEN"));
    EXPECT_EQ(info.at("PRETTY_HOSTNAME"), "Anna's laptop");
    EXPECT_EQ(info.size(), 3u);
}

TEST(ProcText, ProcessorModelAndCpuCount) {
    EXPECT_EQ(parseCpuModel(fixture("cpuinfo")), "AMD EPYC");
    // Text without a model name gives nothing, which lets the caller choose another source.
    EXPECT_EQ(parseCpuModel("processor\t: 0\nBogoMIPS\t: 48.00\n"), std::nullopt);
    // Ranges include both ends, so "0-3,5,7-8" is 4 + 1 + 2 = 7. One bad item, such as a reversed
    // range or an empty place between commas, voids the whole text.
    const std::pair<const char*, std::optional<int>> ranges[] = {
        {"0-7\n", 8},          {"0", 1},
        {"0-3,5,7-8", 7},      {"", std::nullopt},
        {"3-1", std::nullopt}, {"0-x", std::nullopt},
        {"0,,1", std::nullopt}};
    for (const auto& [text, count] : ranges) {
        EXPECT_EQ(parseCpuCount(text), count) << text;
    }
}

TEST(ProcText, TheDefaultRouteWithTheLowestMetricWins) {
    EXPECT_EQ(parseDefaultRouteInterface(fixture("route")), "eth0");
    // eth1's route is not up (flags 0002); docker0's is no default route.
    EXPECT_EQ(parseDefaultRouteInterface(fixture("route-two-defaults")), "eth0");
    // A table with nothing but its header has no default route.
    EXPECT_EQ(parseDefaultRouteInterface("Iface\tDestination\n"), std::nullopt);
    EXPECT_EQ(parseIpv6DefaultRouteInterface(fixture("ipv6_route")), "eth0");
    EXPECT_EQ(parseIpv6DefaultRouteInterface(""), std::nullopt);
}

TEST(ProcText, Uptime) {
    // The first number is the uptime; the second is ignored. Negative or non-numeric text gives
    // nothing.
    EXPECT_EQ(parseUptime("12345.67 54321.00\n"), 12345.67);
    EXPECT_EQ(parseUptime("-1 2\n"), std::nullopt);
    EXPECT_EQ(parseUptime("soon"), std::nullopt);
}

} // namespace
} // namespace kelvane
