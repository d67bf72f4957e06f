#include "platform/core/RunningApplications.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace core {
namespace {

namespace fs = std::filesystem;

fs::path makeBundle(const fs::path& folder, const std::string& identifier) {
    fs::create_directories(folder / "Contents/bin");
    std::ofstream(folder / "Contents/Info.json")
        << R"({"CFBundleIdentifier": ")" << identifier << R"(", "CFBundleExecutable": "run"})";
    std::ofstream(folder / "Contents/bin/run") << "";
    return folder / "Contents/bin/run";
}

void addProcess(const fs::path& proc, const std::string& id, const fs::path& executable) {
    fs::create_directories(proc / id);
    fs::create_symlink(executable, proc / id / "exe");
}

TEST(RunningApplications, ProcessesWhoseExecutableLiesInABundleOfThatIdentifier) {
    testing::TemporaryFolder folder;
    const fs::path proc = folder / "proc";
    const fs::path clock =
        makeBundle(folder / "Kelvane.app/Contents/Helpers/Tockwell.app", "local.chronelle.clock");
    const fs::path other = makeBundle(folder / "Other.app", "local.other");
    addProcess(proc, "4242", clock);
    addProcess(proc, "17", clock);
    addProcess(proc, "99", other);
    addProcess(proc, "self", clock); // not a process id
    addProcess(proc, "300", "/usr/bin/bash");
    fs::create_directories(proc / "301"); // another user's: no readable executable

    const auto running = runningApplications("local.chronelle.clock", proc);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[0].processId, 17);
    EXPECT_EQ(running[1].processId, 4242);
    EXPECT_EQ(running[0].bundleFolder, folder / "Kelvane.app/Contents/Helpers/Tockwell.app");
    EXPECT_TRUE(runningApplications("local.missing", proc).empty());
    EXPECT_TRUE(runningApplications("local.other", folder / "no such folder").empty());
}

} // namespace
} // namespace core
