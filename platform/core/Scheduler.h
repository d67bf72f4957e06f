// Timers on the main loop behind one small interface: GLib's main loop in the product,
// a manual clock in tests. Every callback runs on the thread that runs the loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace core {

using TimerId = std::uint64_t;
inline constexpr TimerId noTimer = 0;

enum class Repeat { once, repeating };

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Monotonic seconds since an arbitrary start; only differences mean anything.
    virtual double monotonicSeconds() const = 0;
    // Runs the callback after intervalSeconds (again and again for Repeat::repeating) until
    // cancelled. A once timer counts as cancelled after it has fired.
    virtual TimerId schedule(double intervalSeconds, Repeat repeat,
                             std::function<void()> callback) = 0;
    // Cancelling an unknown or finished timer does nothing.
    virtual void cancel(TimerId timer) = 0;
    virtual bool isScheduled(TimerId timer) const = 0;
};

// GLib main-context sources (g_timeout_add_full with millisecond precision).
std::unique_ptr<Scheduler> makeMainLoopScheduler();

// A clock that moves only when a test says so; due timers fire in time order.
class ManualScheduler final : public Scheduler {
public:
    double monotonicSeconds() const override { return now; }
    TimerId schedule(double intervalSeconds, Repeat repeat,
                     std::function<void()> callback) override;
    void cancel(TimerId timer) override;
    bool isScheduled(TimerId timer) const override;

    // Moves the clock forward, firing every timer that falls due on the way.
    void advance(double seconds);
    // Seconds until the next timer, or a negative number when none is scheduled.
    double secondsUntilNextTimer() const;
    std::size_t scheduledCount() const { return timers.size(); }

private:
    struct Entry {
        double dueSeconds;
        double intervalSeconds;
        Repeat repeat;
        std::function<void()> callback;
    };
    double now = 0;
    TimerId lastId = noTimer;
    std::map<TimerId, Entry> timers;
};

} // namespace core
