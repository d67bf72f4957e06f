/*
 * Answers at-once commands inside submit and drains the rest from a first-in, first-out queue that
 * stops while workerBusy is set and resumes from the worker's callback.
 */
#include "tockwell/native/CommandQueue.h"

namespace tockwell {

CommandQueue::CommandQueue(Worker runner) : worker(std::move(runner)) {}

void CommandQueue::submit(PreparedCommand command, Answer answer) {
    if (command.execution == Execution::atOnce) {
        answer(command.run());
        return;
    }
    waiting.push_back({std::move(command), std::move(answer)});
    runWaiting();
}

void CommandQueue::runWaiting() {
    while (!workerBusy && !waiting.empty()) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        if (next.command.execution == Execution::mainThread) {
            next.answer(next.command.run());
            continue;
        }
        // Set before the call, since the worker may finish at once and its callback clears the
        // flag.
        workerBusy = true;
        worker(std::move(next.command.run),
               [this, answer = std::move(next.answer)](CommandResult result) {
                   // With the flag still set, a queued command submitted from this answer waits
                   // behind the earlier ones.
                   answer(result);
                   workerBusy = false;
                   runWaiting();
               });
    }
}

} // namespace tockwell
