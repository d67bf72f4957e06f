/*
 * Waits in one poll call for stop signals, folder notifications and the next deadline. create
 * blocks the signals and opens both descriptors, and run then loops until a signal arrives or
 * polling fails. A notification about the schedule only marks a change as pending; the callback
 * runs when the settle time or the recheck deadline is reached. The watch is renewed before each
 * callback, so a folder that is created or replaced later gets picked up.
 */
#include "tockwell/helper/ScheduleWatcher.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>

namespace tockwell {
namespace {

constexpr std::uint32_t folderEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE |
                                       IN_DELETE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

std::expected<ScheduleWatcher, core::Error>
ScheduleWatcher::create(std::filesystem::path scheduleFile, std::chrono::seconds recheck) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A signalfd only receives signals that are blocked; otherwise their default action would end
    // the process before run could return.
    if (sigprocmask(SIG_BLOCK, &stopSignals, nullptr) != 0) {
        return core::failure(systemError("cannot block the stop signals"));
    }
    UniqueDescriptor signals(signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK));
    if (!signals.isOpen()) {
        return core::failure(systemError("cannot receive signals"));
    }
    UniqueDescriptor notifications(inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    if (!notifications.isOpen()) {
        return core::failure(systemError("cannot watch files"));
    }
    ScheduleWatcher watcher(std::move(scheduleFile), recheck, std::move(notifications),
                            std::move(signals));
    // A folder that can't be watched yet isn't an error here: run still wakes at each recheck and
    // tries again.
    watcher.renewWatch();
    return watcher;
}

ScheduleWatcher::ScheduleWatcher(std::filesystem::path file, std::chrono::seconds interval,
                                 UniqueDescriptor inotify, UniqueDescriptor stopSignals)
    : scheduleFile(std::move(file)), recheck(interval), notifications(std::move(inotify)),
      signals(std::move(stopSignals)) {}

void ScheduleWatcher::renewWatch() {
    // For a folder that is already watched this returns the same watch, so repeating it is
    // harmless; a replacement folder gets a new one.
    const int watch = inotify_add_watch(notifications.get(), scheduleFile.parent_path().c_str(),
                                        folderEvents | IN_ONLYDIR);
    // Warns only when a working watch is lost, so a folder that stays missing doesn't cause a
    // warning at every recheck.
    if (watch < 0 && folderWatch >= 0) {
        core::logWarning(systemError("cannot watch the schedule folder"));
    }
    folderWatch = watch;
}

bool ScheduleWatcher::scheduleChanged() {
    // The events are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    bool changed = false;
    while (true) {
        // The descriptor is non-blocking, so once the queue is empty read returns -1 and ends the
        // loop.
        const ssize_t count = read(notifications.get(), buffer.data(), buffer.size());
        if (count <= 0) {
            return changed;
        }
        for (ssize_t offset = 0; offset < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            // Lost events and a folder that went away call for a fresh look as well.
            const bool lostTrack =
                (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW)) != 0;
            // Events about the folder itself carry no name and have a len of 0.
            changed =
                changed || lostTrack || (event->len > 0 && scheduleFile.filename() == event->name);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

void ScheduleWatcher::run(const std::function<void()>& onWake) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point recheckAt = Clock::now() + recheck;
    bool changePending = false;
    Clock::time_point settlesAt = recheckAt;
    while (true) {
        // Taking the earlier deadline keeps endless rewrites from putting off the wake: with a
        // recheck of 60 seconds and a write every half second, settlesAt keeps moving but the wake
        // still comes at 60.
        const Clock::time_point wakeAt = changePending ? std::min(settlesAt, recheckAt) : recheckAt;
        // Rounded up, so that 0.4 ms left waits 1 ms; rounding down would poll with 0 and spin
        // until the deadline.
        const auto waitFor =
            std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now()).count();
        std::array<pollfd, 2> waits{pollfd{signals.get(), POLLIN, 0},
                                    pollfd{notifications.get(), POLLIN, 0}};
        // A negative timeout would make poll wait forever, so a deadline already passed counts as
        // 0.
        const int ready =
            poll(waits.data(), waits.size(), static_cast<int>(std::max<long long>(waitFor, 0)));
        if (ready < 0 && errno != EINTR) {
            core::logError(systemError("cannot wait for changes"));
            return;
        }
        if (waits[0].revents != 0) {
            return;
        }
        if (waits[1].revents != 0 && scheduleChanged()) {
            changePending = true;
            settlesAt = Clock::now() + settleTime;
        }
        const Clock::time_point now = Clock::now();
        if ((changePending && now >= settlesAt) || now >= recheckAt) {
            changePending = false;
            recheckAt = now + recheck;
            // Renewed before the callback reads the file, so a change made during the callback is
            // queued and noticed on the next pass.
            renewWatch();
            onWake();
        }
    }
}

} // namespace tockwell
