// A program's command line checked with GLib's option parser before anything else runs, so
// that it needs no display: --help (-h) and --version are answered on standard output with
// status 0, an unknown option or a stray argument is named on standard error with status 2
// (also beside --help or --version, so that a mistyped command line never passes as right).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

struct CommandLineOption {
    std::string longName; // without the leading dashes
    std::string description;
    std::string valueName = {}; // the value it takes, as the help shows it; empty for a switch
};

struct ProgramDescription {
    std::string name; // as the usage line and the version line show it
    std::string version;
    std::string summary; // one line under the usage line
    std::vector<CommandLineOption> options;
};

// What to print and the status to end with instead of running.
struct CommandLineAnswer {
    int exitStatus = 0;
    std::string output; // for standard output
    std::string error;  // for standard error
};

// arguments excludes the program's own name. Nothing when the program should run with them.
std::optional<CommandLineAnswer> checkCommandLine(const ProgramDescription& program,
                                                  const std::vector<std::string>& arguments);

// Prints the answer and gives its status, or nothing when there is none.
std::optional<int> answerCommandLine(const ProgramDescription& program,
                                     const std::vector<std::string>& arguments);

} // namespace core
