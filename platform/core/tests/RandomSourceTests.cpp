/*
 * Checks that a seeded source repeats its sequence exactly and that its ranges keep their bounds,
 * the upper one excluded for reals and included for integers.
 */
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>
#include <set>

namespace core {
namespace {

TEST(SeededRandomSource, SameSeedSameSequenceOnEveryMachine) {
    SeededRandomSource first(42);
    SeededRandomSource second(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.nextBits(), second.nextBits());
    }
    // mt19937_64 is fully specified: the 10000th output for the default seed is fixed.
    SeededRandomSource standard(5489);
    std::uint64_t value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = standard.nextBits();
    }
    EXPECT_EQ(value, 9981545732273789042ULL);
}

TEST(RandomSource, RangesStayInsideTheirBounds) {
    SeededRandomSource random(7);
    // Gathers the distinct integers, to show that both ends, 1 and 6, really occur; the fixed seed
    // makes each run draw the same ones.
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const double real = random.uniform(-2.5, 3.0);
        EXPECT_GE(real, -2.5);
        EXPECT_LT(real, 3.0);
        const std::int64_t whole = random.uniformInteger(1, 6);
        EXPECT_GE(whole, 1);
        EXPECT_LE(whole, 6);
        seen.insert(whole);
    }
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed range gives its first argument: 5 to 1 yields 5.
    EXPECT_EQ(random.uniform(4, 4), 4);
    EXPECT_EQ(random.uniform(5, 1), 5);
    EXPECT_EQ(random.uniformInteger(9, 3), 9);
}

} // namespace
} // namespace core
