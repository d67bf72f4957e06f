// The page's commands in the order they arrive, one at a time: a command that waits for a
// child runs on a worker while the main loop goes on, and the commands after it wait for
// its answer. Commands marked to act at once are answered straight away.
#pragma once

#include "tockwell/native/CommandSet.h"

#include <deque>
#include <functional>

namespace tockwell {

class CommandQueue {
public:
    using Answer = std::function<void(const CommandResult& result)>;
    using Finished = std::function<void(CommandResult result)>;
    // Runs work away from the main thread and then calls finished with its result on the
    // main thread (or at once with an error when it cannot start it).
    using Worker = std::function<void(std::function<CommandResult()> work, Finished finished)>;

    explicit CommandQueue(Worker worker);

    // Called on the main thread; answer runs there too, exactly once.
    void submit(PreparedCommand command, Answer answer);

private:
    struct Waiting {
        PreparedCommand command;
        Answer answer;
    };

    void runWaiting();

    Worker worker;
    std::deque<Waiting> waiting;
    bool workerBusy = false;
};

} // namespace tockwell
