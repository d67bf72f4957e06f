/*
 * Checks the texts for byte counts and uptime in English and German. Each case is formatted once
 * in each language, switching the global language right before the call.
 */
#include "kelvane/desklets/FactTexts.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class FactTexts : public ::testing::Test {
protected:
    // The language is global to the process, so a test that ends in German would change the texts
    // in later tests.
    ~FactTexts() override { KelvaneLanguage::set(Language::english); }
};

TEST_F(FactTexts, ByteCountsInTheMemoryAndTheFileStyle) {
    KelvaneLanguage::set(Language::english);
    struct Case {
        std::uint64_t bytes;
        ByteCountStyle style;
        const char* english;
        const char* german;
    };
    // The memory style divides by 1024, the file style by 1000: 25270333440 / 1024³ is about
    // 23.53, and 994662584320 / 1000³ about 994.66. Kilobytes are shown whole, so 2.048 KB reads 2
    // KB, and trailing zeros are dropped.
    const Case cases[] = {
        {0, ByteCountStyle::memory, "0 bytes", "0 Byte"},
        {1, ByteCountStyle::file, "1 byte", "1 Byte"},
        {2048, ByteCountStyle::memory, "2 KB", "2 KB"},
        {2048, ByteCountStyle::file, "2 KB", "2 KB"},
        {16ull << 30, ByteCountStyle::memory, "16 GB", "16 GB"},
        {25270333440ull, ByteCountStyle::memory, "23.53 GB", "23,53 GB"},
        {1536ull << 20, ByteCountStyle::memory, "1.5 GB", "1,5 GB"},
        {994662584320ull, ByteCountStyle::file, "994.66 GB", "994,66 GB"},
        {1048575, ByteCountStyle::memory, "1 MB", "1 MB"}, // 1023.999 KB rounds up a unit
        {5'500'000, ByteCountStyle::file, "5.5 MB", "5,5 MB"},
    };
    for (const Case& test : cases) {
        KelvaneLanguage::set(Language::english);
        EXPECT_EQ(byteCountText(test.bytes, test.style), test.english) << test.bytes;
        KelvaneLanguage::set(Language::german);
        EXPECT_EQ(byteCountText(test.bytes, test.style), test.german) << test.bytes;
    }
}

TEST_F(FactTexts, UptimeShowsTheLargestTwoUnitsWithoutZeros) {
    struct Case {
        std::uint64_t seconds;
        const char* english;
        const char* german;
    };
    // Seconds are cut off, not rounded: 5m 59s stays 5m. The two units are neighbours, so one day
    // and five minutes shows 1d; the empty hours do not let the minutes move up.
    const Case cases[] = {
        {59, "0m", "0 Min."},
        {5 * 60 + 59, "5m", "5 Min."},
        {3 * 3600 + 7 * 60, "3h 7m", "3 Std., 7 Min."},
        {2 * 86400 + 4 * 3600 + 9 * 60, "2d 4h", "2 T, 4 Std."},
        {86400 + 5 * 60, "1d", "1 T"},
        {3600, "1h", "1 Std."},
    };
    for (const Case& test : cases) {
        KelvaneLanguage::set(Language::english);
        EXPECT_EQ(uptimeText(test.seconds), test.english) << test.seconds;
        KelvaneLanguage::set(Language::german);
        EXPECT_EQ(uptimeText(test.seconds), test.german) << test.seconds;
    }
}

} // namespace
} // namespace kelvane
