#include "platform/core/Files.h"
#include "platform/core/Process.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/WakeGeneration.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    return core::readFile(file, 64 * 1024 * 1024).value_or("<unreadable>");
}

unsigned mode(const fs::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class HelperScriptsTest : public ::testing::Test {
protected:
    core::testing::TemporaryFolder folder;
    fs::path root = folder / "system root";
    // The scripts as the build placed them in the alarm clock's bundle.
    fs::path helpers = TOCKWELL_HELPER_RESOURCES;

    core::ProcessResult run(std::vector<std::string> arguments) const {
        const auto result = core::runProcess(arguments);
        EXPECT_TRUE(result) << result.error().message;
        return result.value_or(core::ProcessResult{-1, "", ""});
    }
    core::ProcessResult install(const std::string& systemctl = "--no-systemctl") const {
        return run({"bash", (helpers / "install.sh").string(), "--root", root.string(), systemctl,
                    helpers.string()});
    }
    core::ProcessResult uninstall(const std::string& systemctl = "--no-systemctl") const {
        return run(
            {"bash", (helpers / "uninstall.sh").string(), "--root", root.string(), systemctl});
    }
    bool installedForTheAlarmClock() const {
        const WakeCommands commands(
            core::Paths([](const std::string&) { return std::nullopt; }, root), core::runProcess,
            helpers);
        return commands.isWakeHelperInstalled();
    }
    fs::path executable() const { return root / "usr/local/bin/TockwellWakeHelper"; }
    fs::path unit() const { return root / "etc/systemd/system/local.tockwell.wake-helper.service"; }
    fs::path data() const { return root / "var/lib/tockwell"; }
};

TEST_F(HelperScriptsTest, InstallPlacesTheHelperAndIsSafeToRepeat) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto result = install();
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, "Installed " + executable().string() + "\nInstalled " +
                                             unit().string() + "\nPrepared the data folder " +
                                             data().string() +
                                             "\nDid not call systemctl (--no-systemctl)\n");
    }
    EXPECT_EQ(contents(executable()), contents(helpers / "TockwellWakeHelper"));
    EXPECT_EQ(contents(unit()), contents(helpers / "local.tockwell.wake-helper.service"));
    EXPECT_EQ(mode(executable()), 0755u);
    EXPECT_EQ(mode(unit()), 0644u);
    EXPECT_EQ(mode(data()), 0777u);
    EXPECT_FALSE(fs::exists(executable().string() + ".new"));
    EXPECT_TRUE(installedForTheAlarmClock());
}

TEST_F(HelperScriptsTest, TheUnitRunsTheHelperWhereTheAlarmClockLooksForIt) {
    const WakeGeneration current =
        currentWakeGeneration(core::Paths([](const std::string&) { return std::nullopt; }, "/"));
    EXPECT_EQ(helpers.filename(), "helpers");
    EXPECT_EQ(current.unitFile.filename(), "local.tockwell.wake-helper.service");
    EXPECT_NE(contents(helpers / current.unitFile.filename())
                  .find("\nExecStart=" + current.executable.string() + " --data-dir " +
                        current.dataFolder.string() + " "),
              std::string::npos);
}

TEST_F(HelperScriptsTest, UninstallRemovesTheHelperKeepsTheScheduleAndIsSafeToRepeat) {
    ASSERT_EQ(install().exitStatus, 0);
    ASSERT_TRUE(core::writeFileAtomically(data() / "schedule.json", "{}"));

    const auto first = uninstall();
    ASSERT_EQ(first.exitStatus, 0) << first.standardError;
    EXPECT_EQ(first.standardOutput, "Did not call systemctl (--no-systemctl)\nRemoved " +
                                        unit().string() + "\nRemoved " + executable().string() +
                                        "\nKept the data folder " + data().string() + "\n");
    EXPECT_FALSE(fs::exists(executable()));
    EXPECT_FALSE(fs::exists(unit()));
    EXPECT_TRUE(fs::exists(data() / "schedule.json"));
    EXPECT_FALSE(installedForTheAlarmClock());

    const auto second = uninstall();
    ASSERT_EQ(second.exitStatus, 0) << second.standardError;
    EXPECT_NE(second.standardOutput.find("Already absent: " + executable().string()),
              std::string::npos);
}

TEST_F(HelperScriptsTest, EnablesTheUnitInsideTheRootWithSystemctl) {
    const fs::path wants =
        root / "etc/systemd/system/multi-user.target.wants/local.tockwell.wake-helper.service";
    const auto result =
        run({"bash", (helpers / "install.sh").string(), "--root", root.string(), helpers.string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(fs::is_symlink(wants));
    const auto removed =
        run({"bash", (helpers / "uninstall.sh").string(), "--root", root.string()});
    ASSERT_EQ(removed.exitStatus, 0) << removed.standardError;
    EXPECT_FALSE(fs::exists(fs::symlink_status(wants)));
    EXPECT_FALSE(fs::exists(unit()));
}

TEST_F(HelperScriptsTest, TakesTheRootFromTheEnvironment) {
    const auto result =
        run({"env", "TOCKWELL_HELPER_ROOT=" + root.string(), "bash",
             (helpers / "install.sh").string(), "--no-systemctl", helpers.string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(installedForTheAlarmClock());
    const auto removed = run({"env", "TOCKWELL_HELPER_ROOT=" + root.string(), "bash",
                              (helpers / "uninstall.sh").string(), "--no-systemctl"});
    ASSERT_EQ(removed.exitStatus, 0) << removed.standardError;
    EXPECT_FALSE(installedForTheAlarmClock());
}

TEST_F(HelperScriptsTest, RefusesAnIncompleteHelpersFolderAndInstallsNothing) {
    const fs::path partial = folder / "partial helpers";
    fs::create_directories(partial);
    std::ofstream(partial / "TockwellWakeHelper") << "x";
    const auto result = run({"bash", (helpers / "install.sh").string(), "--root", root.string(),
                             "--no-systemctl", partial.string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError, "install.sh: missing " +
                                        (partial / "local.tockwell.wake-helper.service").string() +
                                        "\n");
    EXPECT_FALSE(fs::exists(root));

    const auto noFolder = run({"bash", (helpers / "install.sh").string(), "--root", root.string()});
    EXPECT_EQ(noFolder.exitStatus, 1);
    EXPECT_NE(noFolder.standardError.find("usage: install.sh"), std::string::npos);
}

} // namespace
} // namespace tockwell
