/*
 * Keeps timers on a clock that moves only when advance is called. Due times are stored against
 * that clock, and advance runs the callbacks on the caller's stack in order of due time, setting
 * the clock to each due time on the way.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <limits>

namespace core {

TimerId ManualScheduler::schedule(double intervalSeconds, Repeat repeat,
                                  std::function<void()> callback) {
    // A negative interval counts as 0: the timer is due at once but waits for the next advance,
    // and advance(0) is enough to run it.
    const double interval = std::max(intervalSeconds, 0.0);
    timers.emplace(++lastId, Entry{now + interval, interval, repeat, std::move(callback)});
    return lastId;
}

void ManualScheduler::cancel(TimerId timer) {
    timers.erase(timer);
}

bool ManualScheduler::isScheduled(TimerId timer) const {
    return timers.contains(timer);
}

double ManualScheduler::secondsUntilNextTimer() const {
    if (timers.empty()) {
        // Tells "no timer" apart from 0, which means that one is due now.
        return -1;
    }
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& [id, entry] : timers) {
        earliest = std::min(earliest, entry.dueSeconds);
    }
    return earliest - now;
}

void ManualScheduler::advance(double seconds) {
    const double target = now + std::max(seconds, 0.0);
    // The search starts afresh after each callback, which may have added or removed timers.
    // Advancing 10 seconds from 0 fires a repeating 3 second timer at 3, 6 and 9 and leaves the
    // clock at 10.
    while (true) {
        auto due = timers.end();
        for (auto it = timers.begin(); it != timers.end(); ++it) {
            if (it->second.dueSeconds <= target &&
                (due == timers.end() || it->second.dueSeconds < due->second.dueSeconds)) {
                due = it;
            }
        }
        if (due == timers.end()) {
            break;
        }
        now = std::max(now, due->second.dueSeconds);
        const TimerId id = due->first;
        // Copy first: the callback may cancel or reschedule its own timer.
        std::function<void()> callback = due->second.callback;
        // Settled before the callback runs, which then sees the timer's new state; afterwards the
        // iterator may no longer be valid.
        if (due->second.repeat == Repeat::once) {
            timers.erase(due);
        } else {
            // A zero interval would fire forever within one advance; step at least 1 ms.
            due->second.dueSeconds = now + std::max(due->second.intervalSeconds, 0.001);
        }
        callback();
        (void)id;
    }
    now = target;
}

} // namespace core
