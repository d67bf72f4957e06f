/*
 * Turns single bytes arriving on local sockets into commands. Each listener thread loops through
 * waitUntilReadable, accept4 and serveConnection, so a listener serves one connection at a time
 * while the next waits in the kernel's queue. The threads share the allowed user, the poster, the
 * throttle for foreign connections and the read end of a stop pipe. A byte written to that pipe
 * ends them, and the destructor joins them before any member goes away.
 */
#include "tockwell/native/ControlServer.h"

#include "platform/core/Log.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tockwell {
namespace {

constexpr std::chrono::milliseconds readTimeout{250};
constexpr int acceptRetryPauseMilliseconds = 200;
// Any local user can connect as often as they like; the log must not grow with it.
constexpr std::chrono::seconds foreignConnectionReportInterval{60};

} // namespace

std::vector<ControlListener> bindControlListeners(std::span<const std::filesystem::path> paths) {
    std::vector<ControlListener> listeners;
    for (const auto& path : paths) {
        auto socket = listenOnLocalSocket(path);
        if (!socket) {
            core::logWarning(socket.error().message);
            continue;
        }
        listeners.push_back({path, std::move(*socket)});
    }
    return listeners;
}

ControlServer::ControlServer(std::vector<ControlListener> boundListeners, uid_t allowed,
                             CommandPoster poster)
    : listeners(std::move(boundListeners)), allowedUser(allowed), post(std::move(poster)),
      foreignConnections("ignored a control connection from another user",
                         foreignConnectionReportInterval) {
    std::array<int, 2> pipe{-1, -1};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        // Without the pipe the threads could not be woken for joining, so none is started; the
        // cleared list makes listenerCount() return 0.
        core::logError("cannot create the control server's stop pipe; no control channel");
        listeners.clear();
        return;
    }
    stopReader = FileDescriptor(pipe[0]);
    stopWriter = FileDescriptor(pipe[1]);
    // The threads keep references into listeners, so that vector must not change from here on.
    for (const ControlListener& listener : listeners) {
        threads.emplace_back([this, &listener] { listen_for_commands(listener); });
    }
}

ControlServer::~ControlServer() {
    if (stopWriter.isOpen()) {
        // Nobody reads this byte, so the pipe stays readable and one write wakes every thread.
        const char stop = 0;
        [[maybe_unused]] const auto written = ::write(stopWriter.get(), &stop, 1);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (const auto line = foreignConnections.unreported()) {
        core::logWarning(*line);
    }
}

void ControlServer::listen_for_commands(const ControlListener& listener) const {
    while (waitUntilReadable(listener)) {
        FileDescriptor connection(::accept4(listener.socket.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection.isOpen()) {
            // Interrupted, or the client gave up while queued: neither calls for a pause, so go
            // straight back to waiting.
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            // Out of descriptors and similar: pause rather than spin.
            if (stopRequested(acceptRetryPauseMilliseconds)) {
                return;
            }
            continue;
        }
        serveConnection(connection);
    }
}

void ControlServer::serveConnection(const FileDescriptor& connection) const {
    const auto peer = peerUserId(connection);
    if (!peer || *peer != allowedUser) {
        if (const auto line = foreignConnections.occurred()) {
            core::logWarning(*line);
        }
        return;
    }
    // A client that connects and sends nothing holds up this listener, and a pending stop, for
    // about 250 ms.
    const auto byte = readOneByte(connection, readTimeout);
    if (!byte) {
        return;
    }
    if (const auto command = controlCommandFromByte(*byte)) {
        post(*command);
    }
}

// True when a connection waits; false once the server is stopping.
bool ControlServer::waitUntilReadable(const ControlListener& listener) const {
    std::array<pollfd, 2> watched{pollfd{listener.socket.get(), POLLIN, 0},
                                  pollfd{stopReader.get(), POLLIN, 0}};
    while (true) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            core::logError("control listener on " + listener.path.string() + " stopped polling");
            return false;
        }
        // Checked first, so a stop wins over connections still waiting.
        if (watched[1].revents != 0) {
            return false;
        }
        // Error conditions on the socket count too; accept4 then reports the cause.
        if (watched[0].revents != 0) {
            return true;
        }
    }
}

// Doubles as an interruptible sleep: a time-out gives 0 and so false, while the stop byte ends the
// wait early with true.
bool ControlServer::stopRequested(int timeoutMilliseconds) const {
    pollfd watched{stopReader.get(), POLLIN, 0};
    return ::poll(&watched, 1, timeoutMilliseconds) > 0;
}

} // namespace tockwell
