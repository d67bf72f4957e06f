/*
 * Runs the install and uninstall scripts through bash, with TOCKWELL_HELPER_ROOT pointing at a
 * scratch folder, and checks exit status, messages, files, modes and links. The fixture's install
 * and uninstall both go through script, which adds the root, and then run, which starts the
 * process. WakeCommands is asked over the same root whether the helper is installed, so scripts
 * and alarm clock must agree on the paths. GoogleTest builds a new fixture for each test, so
 * nothing carries over. Tests that depend on file ownership skip themselves unless run as root.
 */
#include "platform/core/Files.h"
#include "platform/core/LogFile.h"
#include "platform/core/Process.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/WakeGeneration.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

// Allows 64 MiB because the helper executable is read through here too. A failed read becomes a
// marker text, so a comparison with the expected contents fails and shows why.
std::string contents(const fs::path& file) {
    return core::readFile(file, 64 * 1024 * 1024).value_or("<unreadable>");
}

// Looks at the path itself and does not follow a link. The mask keeps the sticky, setuid and
// setgid bits beside the permissions, so 01777 can be told from 0777. A missing path leaves the
// zeroed struct as it is and gives 0.
unsigned mode(const fs::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class HelperScriptsTest : public ::testing::Test {
protected:
    core::testing::TemporaryFolder folder;
    // Initialised from folder, so it has to stay below it. The space makes a path that a script
    // forgot to quote fall apart into two words. Nothing creates this folder up front, which lets
    // a test prove that a refused install left no trace.
    fs::path root = folder / "system root";
    // The scripts as the build placed them in the alarm clock's bundle.
    fs::path helpers = TOCKWELL_HELPER_RESOURCES;

    core::ProcessResult run(std::vector<std::string> arguments) const {
        const auto result = core::runProcess(arguments);
        // EXPECT is used because ASSERT cannot return from a function with a result. If the
        // process could not be started, the status -1 makes the caller's own check fail as well.
        EXPECT_TRUE(result) << result.error().message;
        return result.value_or(core::ProcessResult{-1, "", ""});
    }
    // A script of a bundle, run as root would run it, below the scratch root.
    core::ProcessResult script(const fs::path& file,
                               std::vector<std::string> options = {"--no-systemctl"}) const {
        // env sets the root for this one process and leaves the test's environment alone. Naming
        // bash means the script needs no execute permission.
        std::vector<std::string> arguments{"env", "TOCKWELL_HELPER_ROOT=" + root.string(), "bash",
                                           file.string()};
        // Placed after the script's path, so the options go to the script and not to bash.
        arguments.insert(arguments.end(), options.begin(), options.end());
        return run(arguments);
    }
    core::ProcessResult install(std::vector<std::string> options = {"--no-systemctl"}) const {
        return script(helpers / "install.sh", std::move(options));
    }
    core::ProcessResult uninstall(std::vector<std::string> options = {"--no-systemctl"}) const {
        return script(helpers / "uninstall.sh", std::move(options));
    }
    // Points the alarm clock's code at the same scratch root as the scripts.
    core::Paths paths() const {
        return core::Paths([](const std::string&) { return std::nullopt; }, root);
    }
    bool installedForTheAlarmClock() const {
        return WakeCommands(paths(), core::runProcess, helpers).isWakeHelperInstalled();
    }
    // A copy of the bundle's helpers folder at `copy`.
    fs::path copyOfTheHelpers(const fs::path& copy) const {
        // fs::copy creates the last folder of a path but not its missing parents, so the whole
        // path is made first.
        fs::create_directories(copy);
        fs::copy(helpers, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return copy;
    }
    fs::path executable() const { return root / "usr/local/bin/TockwellWakeHelper"; }
    fs::path unit() const { return root / "etc/systemd/system/local.tockwell.wake-helper.service"; }
    // Lives in a folder of its own beside script-options.sh; tests use the parent path to reach
    // that file and to check that the folder is gone.
    fs::path uninstaller() const {
        return root / "usr/local/lib/tockwell-wake-helper/uninstall.sh";
    }
    fs::path data() const { return root / "var/lib/tockwell"; }
    fs::path logs() const { return root / "var/log/tockwell"; }
    // The link by which systemd starts an enabled unit with multi-user.target; its presence tells
    // enabled from merely installed.
    fs::path wants() const {
        return root /
               "etc/systemd/system/multi-user.target.wants/local.tockwell.wake-helper.service";
    }
};

TEST_F(HelperScriptsTest, InstallPlacesTheHelperAndIsSafeToRepeat) {
    // The second round meets the files of the first and must succeed with exactly the same output.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto result = install();
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput,
                  "Installed " + executable().string() + "\nInstalled " + unit().string() +
                      "\nInstalled " + uninstaller().string() + "\nInstalled " +
                      (uninstaller().parent_path() / "script-options.sh").string() +
                      "\nPrepared the data folder " + data().string() +
                      "\nPrepared the log folder " + logs().string() +
                      "\nDid not call systemctl (--no-systemctl)\n");
    }
    EXPECT_EQ(contents(executable()), contents(helpers / "TockwellWakeHelper"));
    EXPECT_EQ(contents(unit()), contents(helpers / "local.tockwell.wake-helper.service"));
    EXPECT_EQ(mode(executable()), 0755u);
    EXPECT_EQ(mode(unit()), 0644u);
    // Everyone may create a schedule there; only its owner may replace or remove it.
    EXPECT_EQ(mode(data()), 01777u);
    EXPECT_EQ(mode(logs()), 0755u);
    // No copy with this suffix may be left beside the finished executable.
    EXPECT_FALSE(fs::exists(executable().string() + ".new"));
    EXPECT_TRUE(installedForTheAlarmClock());
}

TEST_F(HelperScriptsTest, TheUnitRunsTheHelperWhereTheAlarmClockLooksForIt) {
    // Uses the real root, because the unit file names absolute paths on the system and knows
    // nothing of the scratch folder.
    const WakeGeneration current =
        currentWakeGeneration(core::Paths([](const std::string&) { return std::nullopt; }, "/"));
    EXPECT_EQ(helpers.filename(), "helpers");
    EXPECT_EQ(current.unitFile.filename(), "local.tockwell.wake-helper.service");
    // The leading newline ties the match to the start of a line. The closing space makes the log
    // folder match as a whole, so a longer path with the same beginning would not do.
    EXPECT_NE(contents(helpers / current.unitFile.filename())
                  .find("\nExecStart=" + current.executable.string() + " --data-dir " +
                        current.dataFolder.string() + " --log-dir " + current.logFolder.string() +
                        " "),
              std::string::npos);
}

TEST_F(HelperScriptsTest, UninstallRemovesTheHelperKeepsTheScheduleAndIsSafeToRepeat) {
    ASSERT_EQ(install().exitStatus, 0);
    // Stands in for a user's schedule, which has to survive the uninstall.
    ASSERT_TRUE(core::writeFileAtomically(data() / "schedule.json", "{}"));

    // The copy the install left works without the bundle.
    const auto first = script(uninstaller());
    ASSERT_EQ(first.exitStatus, 0) << first.standardError;
    EXPECT_EQ(first.standardOutput,
              "Did not call systemctl (--no-systemctl)\nRemoved " + unit().string() + "\nRemoved " +
                  executable().string() + "\nRemoved " + uninstaller().string() + "\nRemoved " +
                  (uninstaller().parent_path() / "script-options.sh").string() +
                  "\nKept the data folder " + data().string() + "\n");
    EXPECT_FALSE(fs::exists(executable()));
    EXPECT_FALSE(fs::exists(unit()));
    // The whole folder has to go, even though the script that removes it was started from there.
    EXPECT_FALSE(fs::exists(uninstaller().parent_path()));
    EXPECT_TRUE(fs::exists(data() / "schedule.json"));
    EXPECT_FALSE(installedForTheAlarmClock());

    // This time the bundle's script runs, since the first round removed the installed copy.
    // Missing files must not count as an error.
    const auto second = uninstall();
    ASSERT_EQ(second.exitStatus, 0) << second.standardError;
    EXPECT_NE(second.standardOutput.find("Already absent: " + executable().string()),
              std::string::npos);
}

TEST_F(HelperScriptsTest, EnablesTheUnitInsideTheRootWithSystemctl) {
    // Empty options replace the default, so --no-systemctl is not passed and the scripts do call
    // systemctl.
    const auto result = install({});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(fs::is_symlink(wants()));
    const auto removed = uninstall({});
    ASSERT_EQ(removed.exitStatus, 0) << removed.standardError;
    // symlink_status looks at the link itself. Following it would report a dangling link to the
    // removed unit as absent and hide that it was left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(wants())));
    EXPECT_FALSE(fs::exists(unit()));
}

TEST_F(HelperScriptsTest, TakesNoPathFromItsCaller) {
    const fs::path other = copyOfTheHelpers(folder / "other helpers");
    struct Case {
        std::vector<std::string> options;
        std::string error;
    };
    // The first case adds a path after a valid option, the second tries to name the root as an
    // option.
    const Case cases[] = {
        {{"--no-systemctl", other.string()}, "install.sh: usage: install.sh [--no-systemctl]"},
        {{"--root", root.string(), "--no-systemctl"}, "install.sh: unknown option --root\n"},
    };
    for (const Case& item : cases) {
        const auto result = install(item.options);
        EXPECT_EQ(result.exitStatus, 1) << item.options.front();
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the expected text.
        EXPECT_EQ(result.standardError.rfind(item.error, 0), 0u) << result.standardError;
    }
    // The scratch root was never made, so both refusals came before anything was written.
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(HelperScriptsTest, RefusesALinkAsTheHelperOrTheDataFolder) {
    const fs::path bundle = copyOfTheHelpers(folder / "bundle");
    fs::remove(bundle / "TockwellWakeHelper");
    // The link leads to the genuine helper, so its contents are right and being a link is the one
    // ground for refusal.
    fs::create_symlink(helpers / "TockwellWakeHelper", bundle / "TockwellWakeHelper");
    const auto linked = script(bundle / "install.sh");
    EXPECT_EQ(linked.exitStatus, 1);
    EXPECT_EQ(linked.standardError, "install.sh: refusing " +
                                        (bundle / "TockwellWakeHelper").string() +
                                        ": it is a symbolic link\n");
    EXPECT_FALSE(fs::exists(executable()));

    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    // Mode 0700 is a known starting point: an install that changed modes through the link would
    // turn it into 01777, which the last check would notice.
    fs::permissions(elsewhere, fs::perms::owner_all);
    // Only the parent is created, so that the link can take the place of the data folder.
    fs::create_directories(data().parent_path());
    fs::create_symlink(elsewhere, data());
    const auto result = install();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              "install.sh: refusing " + data().string() + ": it is a symbolic link\n");
    EXPECT_EQ(mode(elsewhere), 0700u);
}

TEST_F(HelperScriptsTest, ABundleForEveryUserMustBeRootsAlone) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to own the bundle";
    }
    const fs::path bundle =
        copyOfTheHelpers(root / "usr/lib/kelvane/Kelvane.app/Contents/Resources/helpers");
    // The untouched bundle must be accepted first; then the refusal below can come only from the
    // one permission bit added in between.
    ASSERT_EQ(script(bundle / "install.sh").exitStatus, 0);
    // Adding keeps the other bits, so a mode of 0755 would become 0775.
    fs::permissions(bundle / "TockwellWakeHelper", fs::perms::group_write, fs::perm_options::add);
    const auto result = script(bundle / "install.sh");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError, "install.sh: refusing " +
                                        (bundle / "TockwellWakeHelper").string() + ": " +
                                        (bundle / "TockwellWakeHelper").string() +
                                        " may be changed by others than root\n");
}

TEST_F(HelperScriptsTest, APackagedHelperIsEnabledNotCopied) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to own the packaged helper";
    }
    // A copy an earlier install made would hide the package's unit.
    ASSERT_EQ(install().exitStatus, 0);
    const fs::path packaged = root / "usr/lib/tockwell/TockwellWakeHelper";
    fs::create_directories(packaged.parent_path());
    fs::copy_file(helpers / "TockwellWakeHelper", packaged);
    const fs::path packagedUnit =
        root / "usr/lib/systemd/system/local.tockwell.wake-helper.service";
    fs::create_directories(packagedUnit.parent_path());
    std::string text = contents(helpers / "local.tockwell.wake-helper.service");
    // The replaced text is 15 characters long. Should the unit file no longer contain it, find
    // gives npos and replace throws, which fails the test.
    text.replace(text.find("/usr/local/bin/"), 15, "/usr/lib/tockwell/");
    ASSERT_TRUE(core::writeFileAtomically(packagedUnit, text));

    const auto result = install({});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    // The earlier copies must be gone, while the link and the installed state now rest on the
    // packaged unit.
    EXPECT_FALSE(fs::exists(unit()));
    EXPECT_FALSE(fs::exists(executable()));
    EXPECT_TRUE(fs::is_symlink(wants()));
    EXPECT_TRUE(installedForTheAlarmClock());

    ASSERT_EQ(uninstall({}).exitStatus, 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(wants())));
    // The package's own files are not the script's to remove. With the executable still there but
    // the unit no longer enabled, the helper counts as not installed.
    EXPECT_TRUE(fs::exists(packaged));
    EXPECT_FALSE(installedForTheAlarmClock());
}

TEST_F(HelperScriptsTest, AnotherUserCannotTouchTheSchedulesOwnerOrRootsLog) {
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "needs root and setpriv to act as nobody";
    }
    ASSERT_EQ(install().exitStatus, 0);
    // Opens the way from the data folder up to the temporary folder, which is included, for other
    // users. Otherwise the attempts could fail at a closed parent and prove nothing about the
    // modes the install set.
    for (fs::path path = data(); path != folder.path().parent_path(); path = path.parent_path()) {
        fs::permissions(path, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    const WakeCommands commands(paths(), core::runProcess, helpers);
    ASSERT_TRUE(commands.updateWakeSchedule("2026-12-24T07:30:00", "07:30", "Wake up"));
    const fs::path schedule = data() / "schedule.json";
    const std::string written = contents(schedule);
    const fs::path log = logs() / "helper.log";
    // Gives the attempts below an existing log to go for, written by root.
    ASSERT_TRUE(core::LogFile(log).append(std::chrono::system_clock::now(), "Started"));
    const std::string logged = contents(log);

    const std::string forged = R"({"nextWake":null,"enabled":false})";
    // Tries to delete, replace, overwrite and append. The data folder lets anyone create a file,
    // so the replacement gets as far as the rename, which the sticky bit denies over a file of
    // another owner. Single quotes keep the space in the root from splitting the paths.
    for (const std::string& attempt : {
             "rm -f '" + schedule.string() + "'",
             "echo '" + forged + "' > '" + data().string() + "/mine' && mv -f '" + data().string() +
                 "/mine' '" + schedule.string() + "'",
             "echo '" + forged + "' > '" + schedule.string() + "'",
             "echo forged >> '" + log.string() + "'",
             "rm -f '" + log.string() + "'",
             "echo forged > '" + logs().string() + "/other.log'",
         }) {
        // Supplementary groups are cleared too, since a group kept from root could still grant
        // access.
        const auto result = run({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                 "sh", "-c", attempt});
        EXPECT_NE(result.exitStatus, 0) << attempt;
    }
    // The exit status says that a command failed; these comparisons show that nothing was changed
    // on the way.
    EXPECT_EQ(contents(schedule), written);
    EXPECT_EQ(contents(log), logged);
}

} // namespace
} // namespace tockwell
