/*
 * Runs checkCommandLine over a table of argument lists and checks whether it answers, with an exit
 * status and text, or returns nothing so that the program runs. A second test looks through the
 * help text. Both use one sample description, with two plain options and one that takes a value.
 */
#include "platform/core/CommandLine.h"

#include <gtest/gtest.h>

namespace core {
namespace {

const ProgramDescription sample{"Sample",
                                "1.2.3",
                                "Does one thing.",
                                {{"shower", "Let it snow at once"},
                                 {"quiet", "Say less"},
                                 {"window-id", "Draw into that window", "N"}}};

// An empty outputHas or errorHas is found in any string, so for those the emptiness checks at the
// end of the loop do the work.
struct Row {
    std::vector<std::string> arguments;
    std::optional<int> exitStatus; // nothing: the program runs
    std::string outputHas;
    std::string errorHas;
};

TEST(CommandLineTests, AnswersHelpVersionAndWrongArgumentsAndLetsTheRestRun) {
    // A stray argument gives status 2 even beside --help or --version. After a bare --, the word
    // --shower is a stray argument and no longer an option.
    const std::vector<Row> rows{
        {{}, std::nullopt, "", ""},
        {{"--shower"}, std::nullopt, "", ""},
        {{"--quiet", "--shower"}, std::nullopt, "", ""},
        {{"--window-id", "0x2a"}, std::nullopt, "", ""},
        {{"--window-id=42", "--quiet"}, std::nullopt, "", ""},
        {{"--help"}, 0, "Usage:\n  Sample [OPTION…]\n", ""},
        {{"-h"}, 0, "Usage:\n  Sample [OPTION…]\n", ""},
        {{"--shower", "--help"}, 0, "--shower", ""},
        {{"--version"}, 0, "Sample 1.2.3\n", ""},
        {{"--bogus"}, 2, "", "Sample: Unknown option --bogus\nTry “Sample --help”"},
        {{"-x"}, 2, "", "Unknown option -x"},
        {{"picture.png"}, 2, "", "Unexpected argument “picture.png”"},
        {{"--", "--shower"}, 2, "", "Unexpected argument “--shower”"},
        {{"--version", "extra"}, 2, "", "Unexpected argument “extra”"},
        {{"--help", "extra"}, 2, "", "Unexpected argument “extra”"},
        {{"--window-id"}, 2, "", "Missing argument for --window-id"},
    };
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& argument : row.arguments) {
            line += argument + " ";
        }
        SCOPED_TRACE(line);
        const std::optional<CommandLineAnswer> answer = checkCommandLine(sample, row.arguments);
        // Stops the test on a mismatch, so past the continue below both the answer and the row's
        // status are present and can be dereferenced.
        ASSERT_EQ(answer.has_value(), row.exitStatus.has_value());
        if (!answer) {
            continue;
        }
        EXPECT_EQ(answer->exitStatus, *row.exitStatus);
        EXPECT_NE(answer->output.find(row.outputHas), std::string::npos) << answer->output;
        EXPECT_NE(answer->error.find(row.errorHas), std::string::npos) << answer->error;
        // Text goes to one side alone: status 0 needs output and no error, status 2 the reverse.
        EXPECT_EQ(answer->output.empty(), *row.exitStatus != 0);
        EXPECT_EQ(answer->error.empty(), *row.exitStatus == 0);
    }
}

TEST(CommandLineTests, TheHelpListsEveryOptionWithItsDescriptionAndTheSummary) {
    const std::string help = checkCommandLine(sample, {"--help"})->output;
    for (const char* expected : {"Does one thing.", "--shower", "Let it snow at once", "--quiet",
                                 "Say less", "--window-id=N", "-h, --help", "--version"}) {
        EXPECT_NE(help.find(expected), std::string::npos) << expected << " in\n" << help;
    }
}

} // namespace
} // namespace core
