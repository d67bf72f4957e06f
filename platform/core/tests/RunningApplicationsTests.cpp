#include "platform/core/Files.h"
#include "platform/core/RunningApplications.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// A process folder of our own: one entry per process, each with its "exe" link.
class RunningApplicationsTest : public ::testing::Test {
protected:
    std::filesystem::path makeBundle(const std::string& name, const std::string& identifier) {
        const auto bundle = folder / (name + ".app");
        EXPECT_TRUE(writeFileAtomically(bundle / "Contents/Info.json",
                                        R"({"CFBundleIdentifier": ")" + identifier + R"("})"));
        return bundle / "Contents/bin" / name;
    }
    void addProcess(const std::string& pid, const std::filesystem::path& executable) {
        std::filesystem::create_directories(processes / pid);
        std::filesystem::create_symlink(executable, processes / pid / "exe");
    }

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
    addProcess("self", makeBundle("Kelvane", "local.kelvane.app"));
    addProcess("41", folder / "gone.app/Contents/bin/Kelvane");
    addProcess("42", folder / "Kelvane");
    EXPECT_FALSE(isApplicationRunning("local.kelvane.app", processes));
    EXPECT_FALSE(isApplicationRunning("local.kelvane.app", folder / "missing"));
}

} // namespace
} // namespace core
