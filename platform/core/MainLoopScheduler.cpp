/*
 * Runs timers on GLib's default main context. Each timer is owned by the map, while its GLib
 * source holds only a raw pointer to it, so the two must end together: in cancel, in the
 * destructor or in fire. Nothing locks the map, so calls belong on the thread that runs the main
 * loop.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <glib.h>
#include <map>

namespace core {
namespace {

class MainLoopScheduler final : public Scheduler {
public:
    // A source left behind would later call fire with a pointer to a freed timer.
    ~MainLoopScheduler() override {
        for (auto& [id, timer] : timers) {
            g_source_remove(timer->sourceId);
        }
    }

    double monotonicSeconds() const override {
        return static_cast<double>(g_get_monotonic_time()) / G_USEC_PER_SEC;
    }

    TimerId schedule(double intervalSeconds, Repeat repeat,
                     std::function<void()> callback) override {
        // The upper bound of 4.0e6 seconds is 4.0e9 milliseconds, which still fits a 32-bit guint;
        // negative intervals become 0.
        const auto milliseconds =
            static_cast<guint>(std::lround(std::clamp(intervalSeconds, 0.0, 4.0e6) * 1000));
        // Allocated on its own so that its address stays the same once the map owns it. The source
        // id is filled in afterwards, because creating the source already needs that address.
        auto timer = std::make_unique<Timer>(Timer{this, ++lastId, repeat, std::move(callback), 0});
        Timer* raw = timer.get();
        raw->sourceId = g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds,
                                           &MainLoopScheduler::fire, raw, nullptr);
        timers.emplace(raw->id, std::move(timer));
        return raw->id;
    }

    // Ids of finished or cancelled timers are ignored, since GLib complains when asked to remove a
    // source that is gone.
    void cancel(TimerId id) override {
        auto found = timers.find(id);
        if (found == timers.end()) {
            return;
        }
        g_source_remove(found->second->sourceId);
        timers.erase(found);
    }

    bool isScheduled(TimerId id) const override { return timers.contains(id); }

private:
    struct Timer {
        MainLoopScheduler* owner;
        TimerId id;
        Repeat repeat;
        std::function<void()> callback;
        guint sourceId;
    };

    static gboolean fire(gpointer data) {
        auto* timer = static_cast<Timer*>(data);
        MainLoopScheduler* owner = timer->owner;
        // Copied now because the timer may be freed before these are used again.
        const TimerId id = timer->id;
        if (timer->repeat == Repeat::once) {
            // Keep the callback alive while it runs even though the timer is finished.
            std::function<void()> callback = std::move(timer->callback);
            // Erased before the callback runs, so the timer no longer counts as scheduled there
            // and cancelling it does nothing. The source is then removed by the return value
            // alone.
            owner->timers.erase(id);
            callback();
            return G_SOURCE_REMOVE;
        }
        // Runs a copy: a callback that cancels its own timer frees the timer and the function
        // stored in it.
        std::function<void()> callback = timer->callback;
        callback();
        // The callback may have cancelled its own timer, which already removed the source.
        return owner->timers.contains(id) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }

    TimerId lastId = noTimer;
    std::map<TimerId, std::unique_ptr<Timer>> timers;
};

} // namespace

std::unique_ptr<Scheduler> makeMainLoopScheduler() {
    return std::make_unique<MainLoopScheduler>();
}

} // namespace core
