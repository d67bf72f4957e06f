/*
 * Runs a table of text pairs through compareVersions, each with the ordering expected of the left
 * one against the right.
 */
#include "kelvane/app/saverpart/SaverVersion.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvane {
namespace {

struct VersionCase {
    const char* left;
    const char* right;
    std::strong_ordering expected;
};

// "1.01" and "1.1" are equal though their texts differ, "1.0" comes before "1.0.1" because it ends
// first, and the number of 24 digits would overflow a 64-bit integer.
TEST(SaverVersion, ComparesDigitRunsAsNumbers) {
    const std::vector<VersionCase> cases = {
        {"1.10", "1.9", std::strong_ordering::greater},
        {"1.9", "1.10", std::strong_ordering::less},
        {"10", "9", std::strong_ordering::greater},
        {"1.0", "1.0", std::strong_ordering::equal},
        {"1.01", "1.1", std::strong_ordering::equal},
        {"2", "1.99", std::strong_ordering::greater},
        {"1.0", "1.0.1", std::strong_ordering::less},
        {"1.0b", "1.0a", std::strong_ordering::greater},
        {"123456789012345678901234", "99", std::strong_ordering::greater},
        {"", "1", std::strong_ordering::less},
    };
    for (const VersionCase& testCase : cases) {
        EXPECT_EQ(compareVersions(testCase.left, testCase.right), testCase.expected)
            << testCase.left << " vs " << testCase.right;
    }
}

} // namespace
} // namespace kelvane
