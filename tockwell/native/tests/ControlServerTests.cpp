/*
 * Runs a real ControlServer on sockets in a temporary folder and talks to it as a client would. A
 * client sends its bytes and waits for the server to close the connection; the listener threads
 * have posted any command by then, so the test can take the posted list straight away without
 * sleeping. Where the effect on the window matters, the test applies the taken commands to a
 * recording shell on its own thread. The server's allowed user decides whether the test's own
 * connections count as foreign.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/native/ControlServer.h"
#include "tockwell/native/HandOver.h"
#include "tockwell/native/tests/ControlClient.h"
#include "tockwell/native/tests/RecordingShell.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace tockwell {
namespace {

using testing::RecordingShell;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the caller gets an empty descriptor and the test goes on, already marked as failed.
FileDescriptor connectOrFail(const std::filesystem::path& path) {
    auto connection = connectToLocalSocket(path);
    EXPECT_TRUE(connection) << connection.error().message;
    return connection ? std::move(*connection) : FileDescriptor();
}

// Sends the bytes in one go and returns once the server is finished with the connection. With no
// bytes it becomes a silent client, and the server has to end the connection by itself.
void sendAndWait(const std::filesystem::path& path, const std::string& bytes) {
    FileDescriptor connection = connectOrFail(path);
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error; otherwise SIGPIPE would end
    // the whole test program.
    if (!bytes.empty() && send(connection.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
                              static_cast<ssize_t>(bytes.size())) {
        // A server that closes unread can do so before the bytes go out.
        EXPECT_TRUE(errno == EPIPE || errno == ECONNRESET) << std::strerror(errno);
        return;
    }
    EXPECT_TRUE(testing::waitForClose(connection)) << "the server kept the connection open";
}

// Stands in for the main loop: the listener threads post here and the test applies the
// commands to a recording shell on its own thread.
class PostedCommands {
public:
    // The returned function keeps a pointer to this object and is called from the listener
    // threads, so this object has to outlive the server that holds it.
    CommandPoster poster() {
        return [this](ControlCommand command) {
            std::lock_guard lock(mutex);
            commands.push_back(command);
        };
    }
    // Swaps in an empty list under the lock, so each command is handed out once and a later call
    // sees only what was posted since.
    std::vector<ControlCommand> take() {
        std::lock_guard lock(mutex);
        return std::exchange(commands, {});
    }

private:
    std::mutex mutex;
    std::vector<ControlCommand> commands;
};

class ControlServerTest : public ::testing::Test {
protected:
    // The clients run in the test process, so the default of getuid() lets them in. Passing
    // another id makes the same clients strangers.
    std::unique_ptr<ControlServer> start(uid_t allowedUser = getuid()) {
        return std::make_unique<ControlServer>(bindControlListeners(paths), allowedUser,
                                               posted.poster());
    }
    void applyPosted() {
        for (ControlCommand command : posted.take()) {
            apply_control_command(shell, command);
        }
    }

    // The paths are computed from the folder in the next initializer, so the folder has to be
    // declared first.
    core::testing::TemporaryFolder folder;
    std::array<std::filesystem::path, 2> paths = control_socket_paths(folder.path());
    PostedCommands posted;
    RecordingShell shell;
};

TEST_F(ControlServerTest, BindsBothPathsInOrderReplacingStaleFiles) {
    // Leaves an ordinary file at the first path. Binding a Unix socket to an existing path fails
    // with EADDRINUSE unless the file is removed first.
    std::ofstream(paths[0]) << "stale";
    auto server = start();
    EXPECT_EQ(server->listenerCount(), 2u);
    for (const auto& path : paths) {
        sendAndWait(path, "s");
    }
    EXPECT_EQ(posted.take(), (std::vector{ControlCommand::show, ControlCommand::show}));
}

TEST_F(ControlServerTest, ReadsOnlyTheFirstByteOfAConnection) {
    auto server = start();
    // Were both bytes obeyed, two toggles would be posted. In "rst" below each letter is a valid
    // command by itself, yet only the r may count.
    sendAndWait(paths[0], "tt");
    EXPECT_EQ(posted.take(), std::vector{ControlCommand::toggle});
    sendAndWait(paths[0], "rst");
    EXPECT_EQ(posted.take(), std::vector{ControlCommand::activate});
}

TEST_F(ControlServerTest, UnknownBytesAndSilentClientsDoNothing) {
    auto server = start();
    sendAndWait(paths[0], "x");
    // Built with a length because the literal "\0" would convert to a string without any bytes.
    sendAndWait(paths[0], std::string(1, '\0'));
    sendAndWait(paths[0], "S");
    sendAndWait(paths[1], "");
    {
        // Connects and closes at once.
        auto connection = connectOrFail(paths[1]);
    }
    // A valid command at the end shows that the listener survived the silent and the vanished
    // client, and that it is the only one posted.
    sendAndWait(paths[1], "s");
    EXPECT_EQ(posted.take(), std::vector{ControlCommand::show});
}

// The shell starts out visible, so the first toggle hides. The second goes through the other path
// and still finds the window hidden, because both paths feed the same shell.
TEST_F(ControlServerTest, ToggleHidesThenShowsRestoredAndFocused) {
    auto server = start();
    sendAndWait(paths[0], "t");
    applyPosted();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"hide"});
    sendAndWait(paths[1], "t");
    applyPosted();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"hide", "restore", "show", "focus"}));
}

TEST_F(ControlServerTest, ShowRestoresWithoutChangingThePolicy) {
    auto server = start();
    shell.window.state = Visibility::hidden;
    sendAndWait(paths[0], "s");
    applyPosted();
    // The list is compared whole, so any further call the shell records would fail the test.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"restore", "show", "focus"}));
}

TEST_F(ControlServerTest, OnlyTheSecondPathBoundStillServesClientsAndSecondLaunches) {
    // A non-empty folder at the first path can be neither removed nor bound.
    std::filesystem::create_directories(paths[0] / "occupied");
    auto server = start();
    EXPECT_EQ(server->listenerCount(), 1u);
    // The first path is unusable, so the hand-over has to move on to the second by itself.
    EXPECT_EQ(handOver(paths, handOverCommand(LaunchMode::normal)), HandOverResult::delivered);
    sendAndWait(paths[1], "t");
    // The hand-over's connection may still be in the queue; a last one marks the end.
    sendAndWait(paths[1], "s");
    EXPECT_EQ(posted.take(), (std::vector{ControlCommand::activate, ControlCommand::toggle,
                                          ControlCommand::show}));
}

TEST_F(ControlServerTest, ConnectionsOfAnotherUserAreClosedWithoutEffect) {
    // No second account is needed: the server is told to expect a different user id, which makes
    // the test's own id the wrong one.
    auto server = start(getuid() + 1);
    sendAndWait(paths[0], "r");
    sendAndWait(paths[1], "t");
    EXPECT_TRUE(posted.take().empty());
}

TEST_F(ControlServerTest, ConnectionsOfAnotherUserAreLoggedOnceThenCounted) {
    ::testing::internal::CaptureStderr();
    {
        // The server lives only in this inner scope, so it has ended before the captured log is
        // read.
        auto server = start(getuid() + 1);
        // The first of the 1001 connections is reported at once and the other 1000 are gathered
        // into one more line.
        for (int index = 0; index < 1001; ++index) {
            sendAndWait(paths[index % 2], "s");
        }
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Each message ends in a newline, so two newlines mean exactly two log lines.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("warning: ignored a control connection from another user\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("another user (1000 more since the last report)\n"), std::string::npos)
        << log;
}

TEST_F(ControlServerTest, ABurstOfConnectionsIsServedOneAfterAnother) {
    auto server = start();
    constexpr int burst = 400;
    // Holds every client open until all have sent. The 400 descriptors belong to the test process,
    // as do the server's, so a larger burst may meet the process limit.
    std::vector<FileDescriptor> connections;
    for (int index = 0; index < burst; ++index) {
        connections.push_back(connectOrFail(paths[index % 2]));
        // Every fourth client sends an unknown byte: 100 of the 400, leaving 300 toggles. Only
        // their number is checked below, since two paths are served.
        const char byte = index % 4 == 0 ? 'x' : 't';
        ASSERT_EQ(send(connections.back().get(), &byte, 1, MSG_NOSIGNAL), 1);
    }
    for (const FileDescriptor& connection : connections) {
        EXPECT_TRUE(testing::waitForClose(connection));
    }
    EXPECT_EQ(posted.take().size(), static_cast<std::size_t>(burst - burst / 4));
}

TEST_F(ControlServerTest, ThousandsOfShortConnectionsLeaveItServing) {
    auto server = start();
    for (int index = 0; index < 3000; ++index) {
        auto connection = connectOrFail(paths[index % 2]);
        const char byte = index % 2 == 0 ? 'x' : '\xff';
        // The result is ignored and nobody waits for the close; the client disappears at the end
        // of each round. Neither byte is a command, so only the two later shows may be posted.
        send(connection.get(), &byte, 1, MSG_NOSIGNAL);
    }
    // A descriptor lost per connection would have added up to 3000 by now, and these last clients
    // would probably not be served.
    sendAndWait(paths[0], "s");
    sendAndWait(paths[1], "s");
    EXPECT_EQ(posted.take(), (std::vector{ControlCommand::show, ControlCommand::show}));
}

TEST_F(ControlServerTest, StopsCleanlyWhileAClientSendsNothing) {
    auto server = start();
    auto silent = connectOrFail(paths[0]);
    // Time for the listener to take the connection up and wait for its byte.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stopped on a thread that owns the server, so that a server waiting for the silent
    // client fails the test instead of hanging the run.
    auto stopped = std::make_shared<std::promise<void>>();
    // The future is taken before the promise is shared with the thread. The shared pointer keeps
    // the promise alive if the test gives up first and the detached thread finishes later.
    auto stoppedFuture = stopped->get_future();
    std::thread([owned = std::move(server), stopped]() mutable {
        owned.reset();
        stopped->set_value();
    }).detach();
    ASSERT_EQ(stoppedFuture.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the server did not stop while a client sent nothing";
    EXPECT_TRUE(posted.take().empty());
}

} // namespace
} // namespace tockwell
