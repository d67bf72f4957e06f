// A warning that outside events can repeat without limit (connections from another user):
// the first occurrence gives a line at once, later ones are counted and give one line with
// their count at most once per interval. Safe to share between threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace core {

class ThrottledWarning {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ThrottledWarning(std::string message, std::chrono::seconds interval,
                     Clock clock = std::chrono::steady_clock::now);

    // The line to log for this occurrence, if one is due.
    std::optional<std::string> occurred();
    // The line for occurrences counted but not yet logged, if any (at shutdown).
    std::optional<std::string> unreported();

private:
    std::string countedLine();

    std::string message;
    std::chrono::seconds interval;
    Clock clock;
    std::mutex guard;
    std::optional<std::chrono::steady_clock::time_point> lastLine;
    std::uint64_t counted = 0;
};

} // namespace core
