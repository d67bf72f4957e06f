/*
 * Runs the launcher against a fake desktop and bundle folders written to a temporary directory, so
 * no process starts. Tests set the fake's answers, call run, then check the exit status together
 * with what open recorded, the clock or the log. The clock moves only inside runFor, so the
 * launcher's own polling decides how much time passes.
 */
#include "kelvane-login/LoginLauncher.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane::login {
namespace {

// A workspace on a manual clock that the main-loop slices move on.
class FakeWorkspace final : public LaunchWorkspace {
public:
    bool isRunning(std::string_view identifier) override { return running == identifier; }
    std::expected<void, core::Error> open(const core::Bundle& application,
                                          const std::vector<std::string>& arguments) override {
        opened.push_back(application.folder());
        openedArguments = arguments;
        openedAtSeconds = seconds;
        return openResult;
    }
    LaunchProgress progress() override {
        // Adding 0.05 ten times to 100 may land a hair below 100.5; the 1e-9 keeps such rounding
        // from costing an extra slice.
        return seconds - openedAtSeconds >= completesAfterSeconds - 1e-9 ? outcome
                                                                         : LaunchProgress{};
    }
    void runFor(double slice) override {
        seconds += slice;
        ++slices;
    }
    double secondsNow() override { return seconds; }

    std::string running;
    std::expected<void, core::Error> openResult;
    double completesAfterSeconds = 0.5;
    LaunchProgress outcome{LaunchState::completed, ""};
    std::vector<std::filesystem::path> opened;
    std::vector<std::string> openedArguments;
    double seconds = 100;
    double openedAtSeconds = 0;
    int slices = 0;
};

class LoginLauncherTest : public ::testing::Test {
protected:
    LoginLauncherTest() {
        writeInfo(kelvaneBundle, "local.kelvane.app");
        writeInfo(launcherBundle, "local.kelvane.login");
    }

    // A void function of its own, because ASSERT_TRUE returns from the function it stands in,
    // which a constructor does not allow.
    static void writeInfo(const std::filesystem::path& bundle, const std::string& identifier) {
        ASSERT_TRUE(core::writeFileAtomically(bundle / "Contents/Info.json",
                                              R"({"CFBundleIdentifier": ")" + identifier +
                                                  R"(", "CFBundleExecutable": "Kelvane"})"));
    }

    int run() { return LoginLauncher::main(workspace, launcherBundle); }

    // Declaration order matters: each path is built from the member before it, and the constructor
    // body then writes into both bundles.
    core::testing::TemporaryFolder folder;
    std::filesystem::path kelvaneBundle = folder / "Kelvane.app";
    std::filesystem::path launcherBundle =
        kelvaneBundle / "Contents/Library/LoginItems/KelvaneLogin.app";
    FakeWorkspace workspace;
};

TEST_F(LoginLauncherTest, StartsKelvaneInTheBackgroundAndWaitsForTheStart) {
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(workspace.opened, std::vector<std::filesystem::path>{kelvaneBundle});
    EXPECT_EQ(workspace.openedArguments, std::vector<std::string>{"--kelvane-login"});
    // progress is asked before each slice, so the launcher sees pending ten times, at 0 to 0.45 s,
    // and completed on the eleventh query at 0.5 s.
    EXPECT_EQ(workspace.slices, 10); // 0.5 s in slices of 0.05 s
}

TEST_F(LoginLauncherTest, KelvaneAlreadyRunningMeansNoLaunch) {
    workspace.running = "local.kelvane.app";
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(workspace.opened.empty());
}

TEST_F(LoginLauncherTest, ALauncherOutsideAKelvaneBundleDoesNothing) {
    // Two ways to be outside: a bundle with another identifier, then no Info.json at all. Both
    // have to stop before open.
    writeInfo(kelvaneBundle, "local.other.app");
    EXPECT_EQ(run(), 0);
    std::filesystem::remove_all(kelvaneBundle / "Contents/Info.json");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(workspace.opened.empty());
}

TEST_F(LoginLauncherTest, AStartThatNeverCompletesEndsTheWaitAfterTenSeconds) {
    workspace.completesAfterSeconds = 1e9;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(workspace.opened.size(), 1U);
    // The limit is tested only between slices, so the wait may overshoot by one slice of 0.05 s.
    EXPECT_NEAR(workspace.seconds - 100, 10.0, 0.05 + 1e-9);
}

TEST_F(LoginLauncherTest, AFailedStartIsLoggedAndKelvanesStatusPassedOn) {
    workspace.outcome = {LaunchState::failed, "Kelvane ended before it had started", 1};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 1);
    // Now open itself fails: the launcher logs that reason and returns 0 without asking for
    // progress.
    workspace.openResult = core::failure("no such file");
    run();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Kelvane login launch: Kelvane ended before it had started"),
              std::string::npos);
    EXPECT_NE(log.find("Kelvane login launch: no such file"), std::string::npos);
}

} // namespace
} // namespace kelvane::login
