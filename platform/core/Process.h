// Starting other programs with an argument list, never a shell command line.
#pragma once

#include "platform/core/Error.h"

#include <chrono>
#include <expected>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace core {

struct ProcessResult {
    // The exit status, or 128 + the signal number when a signal ended the program.
    int exitStatus = 0;
    std::string standardOutput;
    std::string standardError;

    bool succeeded() const { return exitStatus == 0; }
};

// Runs arguments[0] (looked up on PATH when it has no slash) and waits for it, capturing its
// output. Fails when the program cannot be started; a non-zero exit is a result, not an error.
std::expected<ProcessResult, Error> runProcess(const std::vector<std::string>& arguments);

// Starts the program in its own session and does not wait; the child is reaped in the
// background so that it never lingers as a zombie. ended, when given, hears its exit status
// then (128 + the signal number
// when a signal ended it).
std::expected<pid_t, Error> startDetached(const std::vector<std::string>& arguments,
                                          std::function<void(int exitStatus)> ended = {});

} // namespace core
