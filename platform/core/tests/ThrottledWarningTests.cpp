/*
 * Drives a ThrottledWarning through a burst, a pause and a final flush, and collects the lines it
 * hands back for logging.
 */
#include "platform/core/ThrottledWarning.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using namespace std::chrono_literals;

TEST(ThrottledWarning, LogsTheFirstAndThenACountAtMostOncePerInterval) {
    // The warning reads this variable as its clock, so adding to it lets time pass without
    // waiting.
    std::chrono::steady_clock::time_point now{};
    ThrottledWarning warning("ignored a control connection from another user", 60s,
                             [&now] { return now; });
    std::vector<std::string> lines;
    const auto note = [&](std::optional<std::string> line) {
        if (line) {
            lines.push_back(*line);
        }
    };
    // The fuzzed burst: 1 001 connections within a few seconds, then more a minute later.
    for (int connection = 0; connection < 1001; ++connection) {
        // Only the first call gives a line; the other 1000 fall within about five seconds and are
        // counted.
        note(warning.occurred());
        now += 5ms;
    }
    now += 60s;
    // The interval is over, so this call reports the 1000 silent ones and itself: 1001.
    note(warning.occurred());
    now += 1s;
    note(warning.occurred());
    note(warning.occurred());
    // Gives out the two waiting occurrences before the interval ends and clears the count, so
    // asking again yields nothing.
    note(warning.unreported());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ignored a control connection from another user",
                         "ignored a control connection from another user (1001 more since the last "
                         "report)",
                         "ignored a control connection from another user (2 more since the last "
                         "report)"}));
    EXPECT_EQ(warning.unreported(), std::nullopt);
}

} // namespace
} // namespace core
