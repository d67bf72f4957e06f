/*
 * Builds imitation process folders on disk and checks which entries count as a running
 * application. The path under test leads from a process's exe link to the bundle folder around the
 * executable and on to the identifier in its Info.json. The fixture serves the plain yes or no of
 * isApplicationRunning; the free helpers add an environ file for runningApplications, which also
 * filters by user and display.
 */
#include "platform/core/Files.h"
#include "platform/core/RunningApplications.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace core {
namespace {

// A process folder of our own: one entry per process, each with its "exe" link.
class RunningApplicationsTest : public ::testing::Test {
protected:
    // Writes Info.json alone and never creates the executable it returns, so the exe link dangles
    // and the bundle has to be found from the link's target path.
    std::filesystem::path makeBundle(const std::string& name, const std::string& identifier) {
        const auto bundle = folder / (name + ".app");
        EXPECT_TRUE(writeFileAtomically(bundle / "Contents/Info.json",
                                        R"({"CFBundleIdentifier": ")" + identifier + R"("})"));
        return bundle / "Contents/bin" / name;
    }
    // The id is text so that a test can also add an entry that is no number, such as self.
    void addProcess(const std::string& pid, const std::filesystem::path& executable) {
        std::filesystem::create_directories(processes / pid);
        std::filesystem::create_symlink(executable, processes / pid / "exe");
    }

    // Must stay declared before processes, whose initializer uses it.
    testing::TemporaryFolder folder;
    std::filesystem::path processes = folder / "proc";
};

TEST_F(RunningApplicationsTest, AProcessOfTheBundleCounts) {
    addProcess("12", "/usr/bin/bash");
    addProcess("40", makeBundle("Kelvane", "local.kelvane.app"));
    EXPECT_TRUE(isApplicationRunning("local.kelvane.app", processes));
    EXPECT_FALSE(isApplicationRunning("local.kelvane.login", processes));
}

TEST_F(RunningApplicationsTest, OtherEntriesBrokenLinksAndLooseExecutablesDoNotCount) {
    // Each entry fails for its own reason: self is not a number although its link leads into a
    // real bundle, gone.app has no Info.json, and the last executable lies in no bundle.
    addProcess("self", makeBundle("Kelvane", "local.kelvane.app"));
    addProcess("41", folder / "gone.app/Contents/bin/Kelvane");
    addProcess("42", folder / "Kelvane");
    EXPECT_FALSE(isApplicationRunning("local.kelvane.app", processes));
    // A process folder that does not exist means nothing is running, not an error.
    EXPECT_FALSE(isApplicationRunning("local.kelvane.app", folder / "missing"));
}

namespace fs = std::filesystem;

// Unlike the fixture's makeBundle, this one creates the executable too and names it in Info.json.
fs::path makeBundleIn(const fs::path& folder, const std::string& identifier) {
    fs::create_directories(folder / "Contents/bin");
    std::ofstream(folder / "Contents/Info.json")
        << R"({"CFBundleIdentifier": ")" << identifier << R"(", "CFBundleExecutable": "run"})";
    std::ofstream(folder / "Contents/bin/run") << "";
    return folder / "Contents/bin/run";
}

void addProcessOnDisplay(const fs::path& proc, const std::string& id, const fs::path& executable,
                         const std::string& display = ":1") {
    fs::create_directories(proc / id);
    fs::create_symlink(executable, proc / id / "exe");
    // Variables are divided by NUL characters, as in a real environ file. Each is appended as a
    // char, since a NUL inside a literal would end the text there.
    const std::string environment =
        std::string("HOME=/home/ada") + '\0' + "DISPLAY=" + display + '\0' + "LANG=C";
    std::ofstream(proc / id / "environ")
        << std::string_view(environment.data(), environment.size());
}

TEST(RunningApplications, ListsThisUsersProcessesOfTheBundleOnTheDisplay) {
    testing::TemporaryFolder folder;
    const fs::path proc = folder / "proc";
    // This bundle sits inside another .app folder, and the result has to name the inner one.
    const fs::path clock =
        makeBundleIn(folder / "Kelvane.app/Contents/Helpers/Tockwell.app", "local.chronelle.clock");
    const fs::path other = makeBundleIn(folder / "Other.app", "local.other");
    // 4242 is added before 17, yet the list is expected in ascending order of process id.
    addProcessOnDisplay(proc, "4242", clock);
    addProcessOnDisplay(proc, "17", clock);
    addProcessOnDisplay(proc, "99", other);
    addProcessOnDisplay(proc, "self", clock); // not a process id
    addProcessOnDisplay(proc, "300", "/usr/bin/bash");
    fs::create_directories(proc / "301");           // another user's: no readable executable
    addProcessOnDisplay(proc, "5000", clock, ":7"); // in another login's session

    // The test creates the process folders, so they belong to the current user: getuid() matches
    // them and getuid() + 1 matches none. With no display in the filter, 5000 on :7 joins 17 and
    // 4242, which makes three.
    const ProcessFilter filter{getuid(), ":1"};
    const auto running = runningApplications("local.chronelle.clock", filter, proc);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[0].processId, 17);
    EXPECT_EQ(running[1].processId, 4242);
    EXPECT_EQ(running[0].bundleFolder, folder / "Kelvane.app/Contents/Helpers/Tockwell.app");
    EXPECT_TRUE(runningApplications("local.missing", filter, proc).empty());
    EXPECT_TRUE(runningApplications("local.other", filter, folder / "no such folder").empty());
    // Without a display of its own, every display counts; another user's never does.
    EXPECT_EQ(runningApplications("local.chronelle.clock", {getuid(), std::nullopt}, proc).size(),
              3u);
    EXPECT_TRUE(runningApplications("local.chronelle.clock", {getuid() + 1, ":1"}, proc).empty());
}

} // namespace
} // namespace core
