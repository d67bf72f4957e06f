// A control-socket client for tests that waits until the server has closed its connection,
// so that a test knows the server is done with it without timing anything.
#pragma once

#include "tockwell/native/LocalSocket.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>

namespace tockwell::testing {

inline FileDescriptor connectOrFail(const std::filesystem::path& path) {
    auto connection = connectToLocalSocket(path);
    EXPECT_TRUE(connection) << connection.error().message;
    return connection ? std::move(*connection) : FileDescriptor();
}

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

inline void sendAndWait(const std::filesystem::path& path, const std::string& bytes) {
    FileDescriptor connection = connectOrFail(path);
    if (!bytes.empty()) {
        ASSERT_EQ(send(connection.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    EXPECT_TRUE(waitForClose(connection)) << "the server kept the connection open";
}

} // namespace tockwell::testing
