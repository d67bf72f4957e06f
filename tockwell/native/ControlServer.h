// The control sockets' server side: listeners bound before the window exists, then one
// thread per listener that accepts, reads one byte and posts the command to the main thread.
#pragma once

#include "platform/core/ThrottledWarning.h"
#include "tockwell/native/ControlCommand.h"
#include "tockwell/native/LocalSocket.h"

#include <filesystem>
#include <functional>
#include <span>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace tockwell {

struct ControlListener {
    std::filesystem::path path;
    FileDescriptor socket;
};

// Binds each path in order; a path that cannot be bound is logged and skipped.
std::vector<ControlListener> bindControlListeners(std::span<const std::filesystem::path> paths);

// Called on a listener thread; must hand the command over to the main thread.
using CommandPoster = std::function<void(ControlCommand command)>;

class ControlServer {
public:
    // Connections from any user other than allowedUser are closed unread, and logged: the
    // first at once, then their count at most once a minute.
    ControlServer(std::vector<ControlListener> listeners, uid_t allowedUser, CommandPoster post);
    // Stops and joins the threads; the socket files stay for the next instance to replace.
    ~ControlServer();
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    std::size_t listenerCount() const { return listeners.size(); }

private:
    void listen_for_commands(const ControlListener& listener) const;
    void serveConnection(const FileDescriptor& connection) const;
    bool waitUntilReadable(const ControlListener& listener) const;
    bool stopRequested(int timeoutMilliseconds) const;

    std::vector<ControlListener> listeners;
    uid_t allowedUser;
    CommandPoster post;
    FileDescriptor stopReader;
    FileDescriptor stopWriter;
    mutable core::ThrottledWarning foreignConnections;
    std::vector<std::thread> threads;
};

} // namespace tockwell
