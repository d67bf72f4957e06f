/*
 * Drives LoadMeter with scripted counters and a hand-moved clock, and checks the CPU shares and
 * network rates it derives. Both are differences between two samples, so a test sets the sources,
 * samples, changes them and samples again. The meter reads the sources and the clock afresh at
 * each sample, and what it remembers between samples is the state under test. The byte rate
 * calculation is also checked on its own, at its limits.
 */
#include "kelvane/desklets/LoadMeter.h"
#include "kelvane/desklets/tests/ScriptedLoadSources.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

// Fills just the user and idle places of the eight counters, so the busy share is the user
// difference over the sum of both differences.
CpuTicks ticks(std::uint64_t user, std::uint64_t idle) {
    return CpuTicks{{user, 0, 0, idle, 0, 0, 0, 0}};
}

class LoadMeterTest : public ::testing::Test {
protected:
    LoadMeterTest() {
        KelvaneLanguage::set(Language::english);
        sources.interfaceList = {{"eth0", InterfaceKind::ethernet}};
    }

    // Moves the clock before sampling, so the argument is the time since the previous sample; 0
    // samples at the current time.
    LoadSample sampleAfter(double seconds) {
        now += seconds;
        return meter.sample();
    }

    ScriptedLoadSources sources;
    double now = 100;
    // Declared after the sources and the clock because members are built in that order and the
    // meter refers to both.
    LoadMeter meter{sources, [this] { return now; }};
};

TEST_F(LoadMeterTest, TheFirstSampleHasNoCpuShareAndNoRatesTheSecondHas) {
    sources.ticks = ticks(100, 900);
    sources.memory = 0.25;
    sources.counters = {{"eth0", {1000, 2000}}};
    // With nothing to compare against, CPU and rates are empty, yet the memory share is there at
    // once and the interface is already listed.
    const LoadSample first = sampleAfter(0);
    EXPECT_EQ(first.cpu, std::nullopt);
    EXPECT_EQ(first.memory, 0.25);
    ASSERT_EQ(first.networks.size(), 1u);
    EXPECT_EQ(first.networks[0].receive, std::nullopt);
    EXPECT_EQ(first.networks[0].send, std::nullopt);

    // 30 user and 70 idle ticks went by since the first sample, so the share is 30 / 100 = 0.3.
    // The byte counters grow by 2048 and 512 over two seconds, giving 1024 and 256 a second.
    sources.ticks = ticks(130, 970);
    sources.counters = {{"eth0", {1000 + 2048, 2000 + 512}}};
    const LoadSample second = sampleAfter(2);
    EXPECT_DOUBLE_EQ(*second.cpu, 0.3);
    EXPECT_EQ(second.networks[0].receive, 1024.0);
    EXPECT_EQ(second.networks[0].send, 256.0);
}

TEST_F(LoadMeterTest, AFailedCpuReadingKeepsThePreviousOne) {
    sources.ticks = ticks(0, 0);
    sampleAfter(0);
    sources.ticks.reset();
    EXPECT_EQ(sampleAfter(1).cpu, std::nullopt);
    // Measured against the reading before the failure, 50 of 100 ticks were busy. Had the failure
    // cleared that reading, there would be no share here.
    sources.ticks = ticks(50, 50);
    EXPECT_DOUBLE_EQ(*sampleAfter(1).cpu, 0.5);
    // No ticks went by: no share rather than a division by zero.
    EXPECT_EQ(sampleAfter(1).cpu, std::nullopt);
}

// A counter that went down is taken as wrapped once, by adding 4294967296: 200 - 4294967000 +
// 4294967296 = 496. A previous value that does not fit into 32 bits cannot have wrapped that way,
// so it gives no rate. The last check wraps to 1249999999 bytes in one second, which is still
// accepted.
TEST(ByteRate, WrapsAt32BitsAndCapsImplausibleRates) {
    struct Case {
        std::uint64_t previous;
        std::uint64_t current;
        double seconds;
        std::optional<double> rate;
    };
    const Case cases[] = {
        {1000, 3000, 2, 1000},
        {4294967000, 200, 1, 496},               // the 32-bit counter wrapped
        {4294967000, 200, 0, std::nullopt},      // no time passed
        {1250000000, 0, 1, std::nullopt},        // 3.04e9 bytes a second after the wrap: capped
        {2'000'000'000'000, 5, 1, std::nullopt}, // a 64-bit counter was reset
    };
    for (const Case& test : cases) {
        EXPECT_EQ(byteRate(test.previous, test.current, test.seconds), test.rate)
            << test.previous << " → " << test.current;
    }
    // Just below the cap is kept.
    EXPECT_TRUE(byteRate(3044967297, 0, 1));
}

TEST_F(LoadMeterTest, InactiveLinksAndUnlistedInterfacesAreNotShown) {
    // A row needs an interface that is listed, active and has counters. eth0 appears twice in the
    // list but must give one row; lo and br0 have counters but are not listed.
    sources.interfaceList = {{"eth0", InterfaceKind::ethernet},
                             {"eth1", InterfaceKind::ethernet},
                             {"eth0", InterfaceKind::ethernet}};
    sources.counters = {{"eth0", {1, 1}}, {"eth1", {1, 1}}, {"lo", {1, 1}}, {"br0", {1, 1}}};
    sources.inactive = {"eth1"};
    const LoadSample sample = sampleAfter(0);
    ASSERT_EQ(sample.networks.size(), 1u);
    EXPECT_EQ(sample.networks[0].name, "eth0");
}

TEST_F(LoadMeterTest, EthernetComesBeforeWifiInBothLanguagesThenByName) {
    sources.interfaceList = {{"wlan0", InterfaceKind::wifi},
                             {"en7", InterfaceKind::ethernet},
                             {"en5", InterfaceKind::ethernet}};
    sources.counters = {{"wlan0", {1, 1}}, {"en7", {1, 1}}, {"en5", {1, 1}}};
    // The second round samples one second later, within the time the interface list is kept, so
    // the titles must follow the language at each sample rather than be stored with the list.
    for (Language language : {Language::english, Language::german}) {
        KelvaneLanguage::set(language);
        std::vector<std::string> order;
        for (const NetworkSample& network : sampleAfter(1).networks) {
            order.push_back(network.name + " " + network.title);
        }
        const std::string wifi = language == Language::english ? "wlan0 Wi-Fi" : "wlan0 WLAN";
        EXPECT_EQ(order, (std::vector<std::string>{"en5 Ethernet", "en7 Ethernet", wifi}));
    }
    // Tests outside this fixture do not set the language first and would otherwise run in German.
    KelvaneLanguage::set(Language::english);
}

TEST_F(LoadMeterTest,
       TheInterfaceListIsReadAtMostEveryTenSecondsAndSkippedLinksForgetTheirCounters) {
    sources.counters = {{"eth0", {0, 0}}};
    sampleAfter(0);
    // Nine seconds after the first read the list is still reused; one more second makes ten and
    // triggers the second read.
    sampleAfter(9);
    EXPECT_EQ(sources.interfaceReads, 1);
    sampleAfter(1);
    EXPECT_EQ(sources.interfaceReads, 2);

    // While the link is inactive its old counter of 0 must be dropped. If it were kept, the jump
    // to 500 would show up as a rate once the link is back.
    sources.inactive = {"eth0"};
    EXPECT_TRUE(sampleAfter(1).networks.empty());
    sources.inactive.clear();
    sources.counters = {{"eth0", {500, 500}}};
    // Back again, it starts without a rate.
    EXPECT_EQ(sampleAfter(1).networks.at(0).receive, std::nullopt);

    // An active, listed interface without counters gets no row.
    sources.counters.clear();
    EXPECT_TRUE(sampleAfter(1).networks.empty());
}

} // namespace
} // namespace kelvane::testing
