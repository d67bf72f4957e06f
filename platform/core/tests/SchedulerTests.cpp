/*
 * Tests two schedulers that share the same calls. ManualScheduler has its own clock, which moves
 * only through advance, so its tests need no waiting; the one from makeMainLoopScheduler runs in
 * real time while a GLib main loop turns.
 */
#include "platform/core/Scheduler.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <vector>

namespace core {
namespace {

TEST(ManualScheduler, FiresDueTimersInTimeOrderAndRepeats) {
    ManualScheduler scheduler;
    std::vector<std::string> fired;
    scheduler.schedule(0.5, Repeat::once, [&] { fired.push_back("late"); });
    const TimerId tick =
        scheduler.schedule(0.2, Repeat::repeating, [&] { fired.push_back("tick"); });
    scheduler.schedule(0.1, Repeat::once, [&] { fired.push_back("early"); });

    // Up to 0.45 the timers fall due at 0.1 (early), 0.2 and 0.4 (tick); late waits for 0.5.
    scheduler.advance(0.45);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "tick", "tick"}));
    EXPECT_DOUBLE_EQ(scheduler.monotonicSeconds(), 0.45);

    // Left running, tick would fire again at 0.6 and late would not be the last entry.
    scheduler.cancel(tick);
    scheduler.advance(1);
    EXPECT_EQ(fired.back(), "late");
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
    // A negative number says that no timer is waiting.
    EXPECT_LT(scheduler.secondsUntilNextTimer(), 0);
}

TEST(ManualScheduler, ACallbackMayCancelItselfAndScheduleAnother) {
    ManualScheduler scheduler;
    int repeats = 0;
    // Declared ahead because the callback reads it by reference, and by the time it fires schedule
    // has stored the id.
    TimerId self = noTimer;
    bool followUp = false;
    self = scheduler.schedule(0.1, Repeat::repeating, [&] {
        ++repeats;
        scheduler.cancel(self);
        scheduler.schedule(0.1, Repeat::once, [&] { followUp = true; });
    });
    // The follow-up is set while this step runs and falls due after 0.15, so it waits for the next
    // one.
    scheduler.advance(0.15);
    EXPECT_EQ(repeats, 1);
    EXPECT_FALSE(followUp);
    scheduler.advance(0.1);
    EXPECT_TRUE(followUp);
    EXPECT_FALSE(scheduler.isScheduled(self));
}

TEST(MainLoopScheduler, RunsOnTheGLibLoopAndCancelsCleanly) {
    auto scheduler = makeMainLoopScheduler();
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    int ticks = 0;
    TimerId repeating = scheduler->schedule(0.005, Repeat::repeating, [&] {
        if (++ticks == 3) {
            scheduler->cancel(repeating);
        }
    });
    // Stays pending when the loop quits after 0.05 seconds, which leaves a live timer to cancel.
    const TimerId never = scheduler->schedule(10, Repeat::once, [] { FAIL(); });
    scheduler->schedule(0.05, Repeat::once, [&] { g_main_loop_quit(loop); });
    g_main_loop_run(loop);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(scheduler->isScheduled(repeating));
    EXPECT_TRUE(scheduler->isScheduled(never));
    scheduler->cancel(never);
    EXPECT_FALSE(scheduler->isScheduled(never));
    g_main_loop_unref(loop);
}

} // namespace
} // namespace core
