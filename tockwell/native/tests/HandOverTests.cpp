/*
 * Plays the running instance for a second launch that hands over its command. Each test hands over
 * first and accepts afterwards on the same thread; this works because the kernel queues the
 * connection and its byte for the listener, and handOver does not wait for an answer.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/native/HandOver.h"
#include "tockwell/native/LocalSocket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

namespace tockwell {
namespace {

constexpr HandOverPolicy quick{10, std::chrono::milliseconds(1)};

// Call it only after a delivered hand-over: accept blocks for as long as no connection is queued.
// A byte that does not come within five seconds reads as '?', which matches no expected command.
char acceptOneByte(const FileDescriptor& listener) {
    FileDescriptor connection(accept(listener.get(), nullptr, nullptr));
    EXPECT_TRUE(connection.isOpen());
    return readOneByte(connection, std::chrono::seconds(5)).value_or('?');
}

TEST(HandOver, SendsActivateForANormalLaunchAndShowForADeskletLaunch) {
    core::testing::TemporaryFolder folder;
    const auto paths = control_socket_paths(folder.path());
    auto listener = listenOnLocalSocket(paths[0]);
    ASSERT_TRUE(listener);
    EXPECT_EQ(handOver(paths, handOverCommand(LaunchMode::normal), quick),
              HandOverResult::delivered);
    EXPECT_EQ(acceptOneByte(*listener), 'r');
    EXPECT_EQ(handOver(paths, handOverCommand(LaunchMode::desklet), quick),
              HandOverResult::delivered);
    EXPECT_EQ(acceptOneByte(*listener), 's');
}

TEST(HandOver, TriesTheSecondPathWhenTheFirstIsMissingOrStale) {
    core::testing::TemporaryFolder folder;
    const auto paths = control_socket_paths(folder.path());
    {
        // A socket file whose server has gone refuses connections.
        auto stale = listenOnLocalSocket(paths[0]);
        ASSERT_TRUE(stale);
    }
    auto listener = listenOnLocalSocket(paths[1]);
    ASSERT_TRUE(listener);
    // Only the second path has a live listener, so delivery proves that the refused first one did
    // not end the attempt.
    EXPECT_EQ(handOver(paths, ControlCommand::activate, quick), HandOverResult::delivered);
    EXPECT_EQ(acceptOneByte(*listener), 'r');
}

TEST(HandOver, GivesUpWhenNobodyListens) {
    core::testing::TemporaryFolder folder;
    const auto paths = control_socket_paths(folder.path());
    // Neither path was ever bound, so all attempts fail and the result says so instead of
    // blocking.
    EXPECT_EQ(handOver(paths, ControlCommand::activate, quick), HandOverResult::nobodyListening);
}

} // namespace
} // namespace tockwell
