/*
 * Checks the order in which CommandQueue starts and answers commands, without real threads. The
 * fixture replaces the worker with a function that records each job and holds back its completion;
 * finishOldest releases one. Tests compare started, the worker jobs begun, with answered, the
 * results delivered.
 */
#include "tockwell/native/CommandQueue.h"

#include <deque>
#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Keeps the worker's jobs until the test finishes them, as a slow child would.
class CommandQueueTest : public ::testing::Test {
protected:
    // The work runs at once on the test's thread and only its completion is delayed, so the queue
    // sees a worker that is still busy.
    CommandQueueTest()
        : queue([this](std::function<CommandResult()> work, CommandQueue::Finished finished) {
              started.push_back(work().value().get<std::string>());
              unfinished.emplace_back(started.back(), std::move(finished));
          }) {}

    // Each command returns its own name, which lets both lists identify it.
    void submit(Execution execution, const std::string& name) {
        queue.submit({execution, [name] { return CommandResult(core::Json(name)); }},
                     [this](const CommandResult& result) {
                         answered.push_back(result.value().get<std::string>());
                     });
    }

    void finishOldest() {
        auto [name, finished] = std::move(unfinished.front());
        // Removed before finished is called, because finishing can start the next worker command,
        // which appends to this same deque.
        unfinished.pop_front();
        finished(core::Json(name));
    }

    CommandQueue queue;
    std::vector<std::string> started;
    std::deque<std::pair<std::string, CommandQueue::Finished>> unfinished;
    std::vector<std::string> answered;
};

// The first finish answers "install", runs "update schedule" on the spot and starts "status"; the
// second answers "status". Submission order is kept across both kinds of execution.
TEST_F(CommandQueueTest, CommandsAfterAWaitingOneRunWhenItHasAnswered) {
    submit(Execution::workerThread, "install");
    submit(Execution::mainThread, "update schedule");
    submit(Execution::workerThread, "status");
    EXPECT_EQ(started, std::vector<std::string>{"install"});
    EXPECT_TRUE(answered.empty()) << "the schedule waits for the installer";

    finishOldest();
    EXPECT_EQ(answered, (std::vector<std::string>{"install", "update schedule"}));
    EXPECT_EQ(started, (std::vector<std::string>{"install", "status"}))
        << "one worker command at a time";

    finishOldest();
    EXPECT_EQ(answered, (std::vector<std::string>{"install", "update schedule", "status"}));
}

// An atOnce command overtakes the waiting one, so "drag" is answered before "install".
TEST_F(CommandQueueTest, WindowOperationsAnswerWhileACommandWaits) {
    submit(Execution::workerThread, "install");
    submit(Execution::atOnce, "drag");
    EXPECT_EQ(answered, std::vector<std::string>{"drag"});
    finishOldest();
    EXPECT_EQ(answered, (std::vector<std::string>{"drag", "install"}));
}

TEST_F(CommandQueueTest, MainThreadCommandsAnswerAtOnceWhenNothingWaits) {
    submit(Execution::mainThread, "menu");
    submit(Execution::mainThread, "wake");
    EXPECT_EQ(answered, (std::vector<std::string>{"menu", "wake"}));
    // Main-thread commands never reach the worker function.
    EXPECT_TRUE(started.empty());
}

} // namespace
} // namespace tockwell
