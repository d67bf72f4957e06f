/*
 * Both public calls take the lock and share countedLine, which builds the line and resets the
 * count, so an occurrence is reported once.
 */
#include "platform/core/ThrottledWarning.h"

namespace core {

ThrottledWarning::ThrottledWarning(std::string text, std::chrono::seconds lineInterval, Clock now)
    : message(std::move(text)), interval(lineInterval), clock(std::move(now)) {}

std::optional<std::string> ThrottledWarning::occurred() {
    const std::lock_guard lock(guard);
    const auto now = clock();
    if (!lastLine) {
        lastLine = now;
        return message;
    }
    // The first occurrence returned above uncounted, because its own line already reported it.
    ++counted;
    if (now - *lastLine < interval) {
        return std::nullopt;
    }
    lastLine = now;
    return countedLine();
}

std::optional<std::string> ThrottledWarning::unreported() {
    const std::lock_guard lock(guard);
    if (counted == 0) {
        return std::nullopt;
    }
    return countedLine();
}

// Expects the caller to hold the guard.
std::string ThrottledWarning::countedLine() {
    const std::string line =
        message + " (" + std::to_string(counted) + " more since the last report)";
    counted = 0;
    return line;
}

} // namespace core
