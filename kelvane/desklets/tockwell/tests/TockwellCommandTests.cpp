/*
 * Sends the toggle command to real Unix sockets in a temporary folder and checks whether the byte
 * arrives or the fallback runs. The tests cover a listener with room in its queue, a path nobody
 * listens on, and a listener whose queue is full. Time moves only when a test advances the manual
 * scheduler, so the timeout is checked without waiting.
 */
#include "kelvane/desklets/tockwell/TockwellCommand.h"
#include "kelvane/desklets/tockwell/tests/LocalListener.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/un.h>
#include <vector>

namespace kelvane::testing {
namespace {

class TockwellCommandTest : public ::testing::Test {
protected:
    void send(const std::filesystem::path& socket) {
        sendTockwellCommand(toggleCommand, socket, scheduler, [this] { ++fallbacks; });
    }

    core::testing::TemporaryFolder folder;
    core::ManualScheduler scheduler;
    int fallbacks = 0;
};

TEST_F(TockwellCommandTest, AListenerThatAcceptsAndNeverReadsHasTheByteDelivered) {
    LocalListener listener(folder / "tockwell-control.sock", 4);
    ASSERT_TRUE(listener.isListening());
    send(folder / "tockwell-control.sock");
    scheduler.advance(2);
    EXPECT_EQ(fallbacks, 0);
    EXPECT_EQ(scheduler.scheduledCount(), 0u);

    // The byte waits in the connection, the only one sent.
    const int connection = accept(listener.descriptor(), nullptr, nullptr);
    ASSERT_GE(connection, 0);
    // The buffer has room for four bytes, so a result of exactly 1 shows that nothing followed the
    // first byte. MSG_DONTWAIT turns a missing byte into a failure instead of a hang.
    char bytes[4] = {};
    EXPECT_EQ(recv(connection, bytes, sizeof bytes, MSG_DONTWAIT), 1);
    EXPECT_EQ(bytes[0], 't');
    close(connection);
}

TEST_F(TockwellCommandTest, WithoutAListenerTheFallbackRunsAtOnceAndOnlyOnce) {
    send(folder / "missing.sock");
    EXPECT_EQ(fallbacks, 1);
    { LocalListener gone(folder / "stale.sock", 1); } // its file stays, nobody listens
    send(folder / "stale.sock");
    // The count runs on over both sends: one fallback for the missing path, one for the stale
    // file.
    EXPECT_EQ(fallbacks, 2);
    scheduler.advance(2);
    EXPECT_EQ(fallbacks, 2);
}

TEST_F(TockwellCommandTest, AListenerThatNeverAcceptsGetsTheFallbackAfterOneSecond) {
    LocalListener stalled(folder / "stalled.sock", 0);
    ASSERT_TRUE(stalled.isListening());
    // Fill its queue so that further connections are turned away for now.
    std::vector<int> waiting;
    // A backlog of 0 still lets Linux queue a connection, so several are tried. The sockets are
    // non-blocking, so a connect that finds the queue full returns at once, and its result does
    // not matter here.
    for (int index = 0; index < 4; ++index) {
        waiting.push_back(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, (folder / "stalled.sock").c_str(),
                     sizeof address.sun_path - 1);
        connect(waiting.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    send(folder / "stalled.sock");
    scheduler.advance(0.9);
    EXPECT_EQ(fallbacks, 0);
    // The clock now stands at 1.1 seconds, just past the limit; the 5 seconds after that show that
    // the fallback is not repeated.
    scheduler.advance(0.2);
    EXPECT_EQ(fallbacks, 1);
    scheduler.advance(5);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(scheduler.scheduledCount(), 0u);
    for (int descriptor : waiting) {
        close(descriptor);
    }
}

} // namespace
} // namespace kelvane::testing
