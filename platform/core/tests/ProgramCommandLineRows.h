// For tests of a real program's command line: each row runs the program without a display
// and checks its exit status and what it printed on standard output and standard error.
#pragma once

#include "platform/core/Process.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace core::testing {

struct CommandLineRow {
    std::vector<std::string> arguments;
    int exitStatus = 0;
    std::string outputHas; // empty: nothing may be printed there
    std::string errorHas;
};

inline void expectCommandLineRows(const std::string& program,
                                  const std::vector<CommandLineRow>& rows) {
    for (const CommandLineRow& row : rows) {
        std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", program};
        command.insert(command.end(), row.arguments.begin(), row.arguments.end());
        SCOPED_TRACE(row.arguments.empty() ? std::string("(no arguments)") : row.arguments[0]);
        const auto result = runProcess(command);
        ASSERT_TRUE(result.has_value()) << result.error().message;
        EXPECT_EQ(result->exitStatus, row.exitStatus);
        const auto expectText = [](const std::string& text, const std::string& expected) {
            if (expected.empty()) {
                EXPECT_EQ(text, "");
            } else {
                EXPECT_NE(text.find(expected), std::string::npos) << text;
            }
        };
        expectText(result->standardOutput, row.outputHas);
        expectText(result->standardError, row.errorHas);
    }
}

} // namespace core::testing
