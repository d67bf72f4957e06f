// The named commands the page calls: the name and arguments are checked here, and a
// checked call becomes a task that answers with its value or its rejection text.
#pragma once

#include "platform/core/Json.h"
#include "tockwell/native/CommandMessage.h"
#include "tockwell/native/CommandServices.h"

#include <expected>
#include <functional>
#include <string>

namespace tockwell {

using CommandResult = std::expected<core::Json, std::string>;

// The commands run one at a time, in order (see CommandQueue); those that wait for a child
// process run away from the main thread so that the window never blocks. The window
// operations and the ringing notices are no commands of that order: they act at once.
enum class Execution { mainThread, workerThread, atOnce };

struct PreparedCommand {
    Execution execution;
    std::function<CommandResult()> run;
};

// An unknown name or a bad argument is refused here and nothing runs.
std::expected<PreparedCommand, std::string> prepareCommand(const CommandCall& call,
                                                           CommandServices services);

} // namespace tockwell
