// For control-socket clients in tests: waiting until the server has closed a connection
// tells a test that the server is done with it, without timing anything.
#pragma once

#include "tockwell/native/LocalSocket.h"

#include <cerrno>
#include <string>
#include <sys/socket.h>

namespace tockwell::testing {

// Blocks until the peer closes (recv answers 0); false when that takes over 10 seconds.
inline bool waitForClose(const FileDescriptor& connection) {
    const timeval limit{10, 0};
    setsockopt(connection.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    char byte = 0;
    while (true) {
        const ssize_t received = recv(connection.get(), &byte, 1, 0);
        if (received == 0) {
            return true;
        }
        if (received < 0 && errno != EINTR) {
            return errno == ECONNRESET;
        }
    }
}

} // namespace tockwell::testing
