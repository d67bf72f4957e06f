/*
 * Checks the three outcomes of taking the instance lock: acquired, held elsewhere, and unavailable
 * when the lock cannot be used at all. The lock lasts as long as the InstanceLock object, so the
 * tests control it by scope.
 */
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/native/InstanceLock.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

TEST(InstanceLock, FirstTakesItSecondFindsItHeldUntilTheFirstEnds) {
    core::testing::TemporaryFolder home;
    const fs::path folder = home / ".local/share/local.chronelle.clock";
    {
        // The nested folder does not exist yet, so acquiring has to create it along with the file.
        auto first = InstanceLock::acquire(folder);
        EXPECT_EQ(first.state(), LockState::acquired);
        EXPECT_TRUE(fs::is_regular_file(InstanceLock::fileIn(folder)));
        // The second attempt comes from the same process and must still fail. Classic fcntl record
        // locks would grant it, as they belong to the process.
        EXPECT_EQ(InstanceLock::acquire(folder).state(), LockState::heldElsewhere);
    }
    EXPECT_EQ(InstanceLock::acquire(folder).state(), LockState::acquired);
}

TEST(InstanceLock, NeverTruncatesTheLockFile) {
    core::testing::TemporaryFolder home;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // lock opens the file.
    std::ofstream(InstanceLock::fileIn(home.path())) << "left by someone";
    auto lock = InstanceLock::acquire(home.path());
    EXPECT_EQ(lock.state(), LockState::acquired);
    EXPECT_EQ(core::readFile(InstanceLock::fileIn(home.path())), "left by someone");
}

TEST(InstanceLock, UnusableFolderOrFileMeansRunningUnlocked) {
    core::testing::TemporaryFolder home;
    std::ofstream(home / "blocked") << "a file where the folder should be";
    EXPECT_EQ(InstanceLock::acquire(home / "blocked/local.chronelle.clock").state(),
              LockState::unavailable);

    // Puts a folder where the lock file belongs, so it cannot be opened as a file. The state
    // differs from heldElsewhere, so callers can tell a broken place from a running instance.
    fs::create_directories(InstanceLock::fileIn(home / "folder-as-lock"));
    EXPECT_EQ(InstanceLock::acquire(home / "folder-as-lock").state(), LockState::unavailable);
}

} // namespace
} // namespace tockwell
