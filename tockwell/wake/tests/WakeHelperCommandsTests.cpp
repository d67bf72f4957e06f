/*
 * Covers the status report and the install and uninstall commands with a fake process runner, so
 * neither systemctl nor pkexec is started. Each test sets processes.answer to what the program
 * would return, then checks the command's result and often the recorded calls too. The status
 * combines that listing with the schedule and log files of the active generation. Whatever cannot
 * be read appears in it as false or null instead of failing the command. Install and uninstall
 * return texts, which are compared in full.
 */
#include "tockwell/wake/tests/WakeCommandsFixture.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using testing::WakeCommandsTest;

// The exact command that the status is expected to run. It asks for all units, so a stopped
// service is listed too, and for plain output without a legend.
const std::vector<std::string> serviceListing{"systemctl", "list-units", "--all", "--plain",
                                              "--no-legend"};

std::string numberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "line " + std::to_string(line) + "\n";
    }
    return text;
}

TEST_F(WakeCommandsTest, StatusReportsTheCurrentGeneration) {
    installCurrent();
    // Exit status, output and error text, in this order. The service stands on the second line, so
    // the search has to go past the first.
    processes.answer = core::ProcessResult{
        0,
        "dbus.service loaded active running D-Bus\n"
        "local.tockwell.wake-helper.service loaded active running Tockwell wake helper\n",
        ""};
    ASSERT_TRUE(commands().updateWakeSchedule("2026-12-24T07:30:00", "07:30", "Wake up"));
    write("var/log/tockwell/helper.log", numberedLines(3));

    const core::Json status = commands().getWakeHelperStatus();
    EXPECT_EQ(status, (core::Json{{"installed", true},
                                  {"daemon_loaded", true},
                                  {"has_schedule", true},
                                  {"next_wake", "2026-12-24T07:30:00"},
                                  {"log_tail", "line 1\nline 2\nline 3"}}));
    // One status request runs exactly one program, with these arguments and no others.
    EXPECT_EQ(processes.calls, std::vector<std::vector<std::string>>{serviceListing});
}

// Both folders hold a schedule, and the one in the current folder carries a different date.
// Reading 2027 rather than 2030 shows that the legacy folder was used. The legacy log lies beside
// its schedule under var/lib, while the current one is under var/log.
TEST_F(WakeCommandsTest, StatusOfALegacyOnlyInstallationReadsTheLegacyFolderAndLabel) {
    installLegacy();
    processes.answer = core::ProcessResult{
        0, "local.chronelle.wake-helper.service loaded active running wake helper\n", ""};
    write("var/lib/chronelle/schedule.json",
          R"({"nextWake":"2027-01-04T06:00:00","enabled":true,"alarmTime":"06:00","label":null})");
    write("var/lib/tockwell/schedule.json", R"({"nextWake":"2030-01-01T00:00:00","enabled":true})");
    write("var/lib/chronelle/helper.log", numberedLines(25));

    const core::Json status = commands().getWakeHelperStatus();
    EXPECT_EQ(status["installed"], true);
    EXPECT_EQ(status["daemon_loaded"], true);
    EXPECT_EQ(status["has_schedule"], true);
    EXPECT_EQ(status["next_wake"], "2027-01-04T06:00:00");
    EXPECT_EQ(status["log_tail"], "line 16\nline 17\nline 18\nline 19\nline 20\nline 21\nline "
                                  "22\nline 23\nline 24\nline 25");
}

// Even when systemctl cannot be run the status is still a full object with all five members.
TEST_F(WakeCommandsTest, StatusWithNothingInstalledOrReadable) {
    processes.answer = core::failure("cannot run systemctl: not found");
    EXPECT_EQ(commands().getWakeHelperStatus(), (core::Json{{"installed", false},
                                                            {"daemon_loaded", false},
                                                            {"has_schedule", false},
                                                            {"next_wake", nullptr},
                                                            {"log_tail", nullptr}}));
}

// An existing empty log gives empty text, while a missing one gives null as in the test above. In
// the second log the line ends are normalized and the invalid byte is replaced, so the tail can be
// stored in JSON.
TEST_F(WakeCommandsTest, StatusLogTailOfAnEmptyLogIsEmptyText) {
    write("var/log/tockwell/helper.log", "");
    EXPECT_EQ(commands().getWakeHelperStatus()["log_tail"], "");
    write("var/log/tockwell/helper.log", "one\r\ntwo \xFF\r\n");
    EXPECT_EQ(commands().getWakeHelperStatus()["log_tail"], "one\ntwo \xEF\xBF\xBD");
}

TEST_F(WakeCommandsTest, StatusNeedsTheLabelInTheListingAndAnEnabledParsedSchedule) {
    installCurrent();
    // The listing names only the legacy service while the current generation is installed, so
    // daemon_loaded must stay false throughout.
    processes.answer = core::ProcessResult{0, "local.chronelle.wake-helper.service loaded\n", ""};
    struct Case {
        const char* file;
        bool hasSchedule;
        core::Json nextWake;
    };
    // has_schedule needs both a true "enabled" and a wake time. A disabled schedule still reports
    // its time, because it parses. Without "enabled", or with text after the object, parsing fails
    // and the time is lost as well. The last case shows that white space around the object and an
    // unknown member do no harm.
    const Case cases[] = {
        {R"({"nextWake":"2026-12-24T07:30:00","enabled":false})", false, "2026-12-24T07:30:00"},
        {R"({"nextWake":null,"enabled":true})", false, nullptr},
        {R"({"nextWake":"2026-12-24T07:30:00"})", false, nullptr},
        {R"({"nextWake":"2026-12-24T07:30:00","enabled":true} trailing)", false, nullptr},
        {"garbage", false, nullptr},
        {" {\"nextWake\":\"2026-12-24T07:30:00\",\"enabled\":true,\"more\":1}\n", true,
         "2026-12-24T07:30:00"},
    };
    for (const Case& item : cases) {
        write("var/lib/tockwell/schedule.json", item.file);
        const core::Json status = commands().getWakeHelperStatus();
        EXPECT_EQ(status["daemon_loaded"], false);
        EXPECT_EQ(status["has_schedule"], item.hasSchedule) << item.file;
        EXPECT_EQ(status["next_wake"], item.nextWake) << item.file;
    }
}

// Opening a pipe that has no writer would normally block, and the status with it. Both pipes must
// instead count as unreadable files, so the test also fails by hanging.
TEST_F(WakeCommandsTest, StatusIsNotStalledByPipesPlantedInTheSharedFolder) {
    fs::create_directories(system("var/lib/tockwell"));
    ASSERT_EQ(mkfifo(system("var/lib/tockwell/schedule.json").c_str(), 0666), 0);
    fs::create_directories(system("var/log/tockwell"));
    ASSERT_EQ(mkfifo(system("var/log/tockwell/helper.log").c_str(), 0666), 0);
    const core::Json status = commands().getWakeHelperStatus();
    EXPECT_EQ(status["has_schedule"], false);
    EXPECT_EQ(status["next_wake"], nullptr);
    EXPECT_EQ(status["log_tail"], nullptr);
}

TEST_F(WakeCommandsTest, StatusIgnoresAnOversizedSchedule) {
    // The text is valid JSON and its unknown "pad" would be ignored, so only its size, over 1 MiB
    // against a limit of 64 KiB, can keep the schedule out of the status.
    write("var/lib/tockwell/schedule.json",
          R"({"nextWake":"2026-12-24T07:30:00","enabled":true,"pad":")" +
              std::string(1024 * 1024, 'x') + "\"}");
    const core::Json status = commands().getWakeHelperStatus();
    EXPECT_EQ(status["has_schedule"], false);
    EXPECT_EQ(status["next_wake"], nullptr);
}

TEST_F(WakeCommandsTest, InstallRunsTheScriptThroughPkexecWithoutArguments) {
    // The path climbs out of the system folder into the helpers folder. The contents do not
    // matter, since the fake runner does not execute the script.
    touch("../bundle/helper/install.sh");
    processes.answer = core::ProcessResult{0, "Installed the helper.\n", "noise"};
    const auto answer = commands().installWakeHelper();
    ASSERT_TRUE(answer) << answer.error();
    // The script's output follows the success line as it is, while its error text "noise" is left
    // out.
    EXPECT_EQ(*answer, "Wake Helper installed successfully.\nInstalled the helper.\n");
    EXPECT_EQ(processes.calls, (std::vector<std::vector<std::string>>{
                                   {"pkexec", (helpers / "install.sh").string()}}));
}

TEST_F(WakeCommandsTest, UninstallRunsTheScriptThroughPkexecWithoutArguments) {
    touch("../bundle/helper/uninstall.sh");
    processes.answer = core::ProcessResult{0, "Removed.\n", ""};
    const auto answer = commands().uninstallWakeHelper();
    ASSERT_TRUE(answer) << answer.error();
    // Unlike install, uninstall does not pass on the script's output: "Removed." is missing here.
    EXPECT_EQ(*answer, "Wake Helper uninstalled successfully.");
    EXPECT_EQ(processes.calls, (std::vector<std::vector<std::string>>{
                                   {"pkexec", (helpers / "uninstall.sh").string()}}));
}

TEST_F(WakeCommandsTest, InstallAndUninstallFailuresKeepTheirTexts) {
    touch("../bundle/helper/install.sh");
    touch("../bundle/helper/uninstall.sh");
    struct Case {
        std::expected<core::ProcessResult, core::Error> answer;
        std::string installError;
        std::string uninstallError;
    };
    // pkexec exits with 126 when the user dismisses the authorization dialog, which is reported as
    // a cancellation without the error text. Any other failure here quotes the error text, not the
    // output "partial", with the invalid byte replaced. In the last case the program could not be
    // started at all, so there is no exit status and the runner's own message is used.
    const Case cases[] = {
        {core::ProcessResult{126, "", "Error executing command as another user: Request dismissed"},
         "Installation canceled by the user.", "Uninstallation canceled by the user."},
        {core::ProcessResult{1, "partial", "cp: cannot create \xFF"},
         "Installation failed: cp: cannot create \xEF\xBF\xBD",
         "Uninstallation failed: cp: cannot create \xEF\xBF\xBD"},
        {core::failure("cannot run pkexec: not found"),
         "Failed to run installer: cannot run pkexec: not found",
         "Failed to run uninstaller: cannot run pkexec: not found"},
    };
    for (const Case& item : cases) {
        processes.answer = item.answer;
        EXPECT_EQ(commands().installWakeHelper().error(), item.installError);
        EXPECT_EQ(commands().uninstallWakeHelper().error(), item.uninstallError);
    }
}

// The script's existence is checked before pkexec is called, so the user is not asked for a
// password in vain.
TEST_F(WakeCommandsTest, MissingScriptsOrResourcesRunNothing) {
    EXPECT_EQ(commands().installWakeHelper().error(),
              "Install script not found at: " + (helpers / "install.sh").string());
    EXPECT_EQ(commands().uninstallWakeHelper().error(),
              "Uninstall script not found at: " + (helpers / "uninstall.sh").string());
    // A failed lookup of the helper folder does not prevent building the commands; the error is
    // kept and reported when install or uninstall is called.
    const auto withoutResources = commands(core::failure("no bundle around /usr/bin/Tockwell"));
    EXPECT_EQ(withoutResources.installWakeHelper().error(),
              "Resource dir error: no bundle around /usr/bin/Tockwell");
    EXPECT_EQ(withoutResources.uninstallWakeHelper().error(),
              "Resource dir error: no bundle around /usr/bin/Tockwell");
    // Covers all four attempts, since both command objects share the same fake runner.
    EXPECT_TRUE(processes.calls.empty());
}

} // namespace
} // namespace tockwell
