/*
 * Runs the real picture generator through the shell and checks its exit code, its output and the
 * files on disk. Both tests go through run, which gathers everything the command prints.
 */
#include "kelvane/resources/tests/LoadedPicture.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace resources::testing {
namespace {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult run(const std::string& arguments) {
    // Joining stderr to stdout lets the tests search error messages too.
    const std::string command = std::string(KELVANE_PICTURE_GENERATOR) + " " + arguments + " 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and yields -1, as does a pipe that could not be
    // opened.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(PictureGenerator, TheBuildMakesEveryPictureItCanPaint) {
    const CommandResult listed = run("--list");
    ASSERT_EQ(listed.exitCode, 0);
    std::set<std::string> names;
    std::size_t start = 0;
    // Each name must end in a newline; trailing text without one is ignored.
    for (std::size_t end = listed.output.find('\n'); end != std::string::npos;
         start = end + 1, end = listed.output.find('\n', start)) {
        names.insert(listed.output.substr(start, end - start));
    }
    EXPECT_EQ(names.size(), 12u);
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::is_regular_file(bundleResources() / name)) << name;
    }
}

TEST(PictureGenerator, RefusesUnknownNamesAndWritesNothingForThem) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelvane-pictures-" + std::to_string(getpid()));
    const CommandResult result = run(folder.string() + " no-such-picture");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("no picture named \"no-such-picture\""), std::string::npos);
    // The folder must exist even after a refusal, since is_empty reports an error for a missing
    // path.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run("").exitCode, 2);
}

} // namespace
} // namespace resources::testing
