/*
 * Hands one byte to a Unix domain socket without blocking the calling thread. An attempt ends as
 * delivered, failed or busy; busy schedules another attempt, and the other two end the command. A
 * deadline timer ends it as failed if the retries go on too long. The state shared by both timers
 * lives in one PendingCommand, which their callbacks keep alive, and its finish method lets just
 * the first outcome count.
 */
#include "kelvane/desklets/tockwell/TockwellCommand.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvane {
namespace {

constexpr double deadlineSeconds = 1.0;
// A listener whose queue is full is asked again this often until the deadline.
constexpr double retrySeconds = 0.05;

enum class Delivery { delivered, failed, busy };

// One non-blocking attempt: connect and hand the byte over.
Delivery deliver(char command, const std::filesystem::path& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath.string();
    // The terminating null must fit too, so a path exactly as long as the array is already too
    // long.
    if (path.size() >= sizeof address.sun_path) {
        return Delivery::failed;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Non-blocking, so a full queue is reported at once instead of stalling the caller. The
    // close-on-exec flag keeps the socket out of programs started meanwhile.
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return Delivery::failed;
    }
    Delivery result = Delivery::failed;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // MSG_NOSIGNAL turns a listener that has already hung up into an error; otherwise SIGPIPE
        // could end the process.
        result = send(connection, &command, 1, MSG_NOSIGNAL) == 1 ? Delivery::delivered
                                                                  : Delivery::failed;
    } else if (errno == EAGAIN || errno == EINPROGRESS) {
        result = Delivery::busy;
    }
    close(connection);
    return result;
}

struct PendingCommand {
    char command;
    std::filesystem::path socket;
    // Held by reference: the scheduler must outlive the pending command.
    core::Scheduler& scheduler;
    std::function<void()> fallback;
    core::TimerId retry = core::noTimer;
    core::TimerId deadline = core::noTimer;
    bool finished = false;

    // The first of delivered, failed and the deadline wins.
    void finish(Delivery delivery) {
        if (finished) {
            return;
        }
        // Set before the fallback runs, so a late timer or a nested call cannot run it a second
        // time.
        finished = true;
        scheduler.cancel(retry);
        scheduler.cancel(deadline);
        if (delivery != Delivery::delivered) {
            core::logInfo("Tockwell did not take the command at " + socket.string());
            fallback();
        }
    }
};

void attempt(const std::shared_ptr<PendingCommand>& pending) {
    const Delivery delivery = deliver(pending->command, pending->socket);
    if (delivery != Delivery::busy) {
        pending->finish(delivery);
        return;
    }
    // The callback holds a share of the pending command, which keeps it alive after
    // sendTockwellCommand has returned.
    pending->retry = pending->scheduler.schedule(retrySeconds, core::Repeat::once,
                                                 [pending] { attempt(pending); });
}

} // namespace

void sendTockwellCommand(char command, const std::filesystem::path& socket,
                         core::Scheduler& scheduler, std::function<void()> fallback) {
    auto pending = std::make_shared<PendingCommand>(
        PendingCommand{command, socket, scheduler, std::move(fallback)});
    // Scheduled before the first attempt, so that an attempt which finishes at once finds the
    // timer and cancels it.
    pending->deadline = scheduler.schedule(deadlineSeconds, core::Repeat::once,
                                           [pending] { pending->finish(Delivery::failed); });
    // The first attempt runs right here, so the fallback may be called before this function
    // returns.
    attempt(pending);
}

} // namespace kelvane
