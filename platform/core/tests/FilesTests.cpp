/*
 * Checks the atomic write and the size-limited read on real files. The write must create missing
 * folders, replace the whole contents, set the permissions and leave no temporary file behind. It
 * must also clear away old temporary files of the same target, but spare fresh ones, locked ones
 * and files whose names have another form.
 */
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

TEST(Files, AtomicWriteCreatesFoldersReplacesWholeAndSetsPermissions) {
    testing::TemporaryFolder folder;
    const auto file = folder / "nested/deeper/schedule.json";
    ASSERT_TRUE(writeFileAtomically(file, "first").has_value());
    ASSERT_TRUE(writeFileAtomically(file, "second", std::filesystem::perms(0644)).has_value());
    EXPECT_EQ(readFile(file).value(), "second");
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(Files, AWriteRemovesTheTemporaryFilesThatKilledWritesLeft) {
    testing::TemporaryFolder folder;
    const auto file = folder / "defaults.json";
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
    struct Leftover {
        std::string name;
        bool old;
        bool removed;
    };
    // The last two members say whether the file is made to look old and whether the write below
    // must remove it.
    const Leftover leftovers[] = {
        {"defaults.json.Ab3dE9", true, true},   // a killed write's file
        {"defaults.json.Fr3sh1", false, false}, // may be a write starting now
        {"defaults.json.damaged-1767000000", true, false},
        {"defaults.json.Ab3dE9x", true, false}, // not a name we give
        {"defaults.json.Ab3d-9", true, false},
        {"other.json.Ab3dE9", true, false}, // another file's
    };
    for (const Leftover& leftover : leftovers) {
        ASSERT_TRUE(writeFileAtomically(folder / leftover.name, "left").has_value());
        if (leftover.old) {
            // Set after the write, which gave the file the current time.
            std::filesystem::last_write_time(folder / leftover.name, old);
        }
    }
    // A write in progress in another process holds its temporary file locked.
    ASSERT_TRUE(writeFileAtomically(folder / "defaults.json.Lock3d", "writing").has_value());
    std::filesystem::last_write_time(folder / "defaults.json.Lock3d", old);
    const int locked = open((folder / "defaults.json.Lock3d").c_str(), O_RDONLY);
    // An flock lock belongs to the open file description, so it also holds against another open in
    // the same process. That lets this test stand in for a second process.
    ASSERT_EQ(flock(locked, LOCK_EX), 0);

    ASSERT_TRUE(writeFileAtomically(file, "{}").has_value());
    for (const Leftover& leftover : leftovers) {
        EXPECT_EQ(std::filesystem::exists(folder / leftover.name), !leftover.removed)
            << leftover.name;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "defaults.json.Lock3d"));
    // Closing drops the lock, so it must come after the write and the check.
    close(locked);
}

TEST(Files, ReadRefusesMissingFoldersAndOversizedFiles) {
    testing::TemporaryFolder folder;
    EXPECT_FALSE(readFile(folder / "missing").has_value());
    EXPECT_FALSE(readFile(folder.path()).has_value());
    ASSERT_TRUE(writeFileAtomically(folder / "big", std::string(2000, 'x')).has_value());
    // The limit is the largest size accepted: 2000 bytes fail at 1999 and pass at 2000.
    EXPECT_FALSE(readFile(folder / "big", 1999).has_value());
    EXPECT_EQ(readFile(folder / "big", 2000).value().size(), 2000u);
}

TEST(Files, WriteIntoAnUnwritablePlaceFailsWithAMessage) {
    // The kernel lets nobody create files here, not even root, so the result does not depend on
    // who runs the tests.
    const auto result = writeFileAtomically("/proc/kelvane-cannot-write-here", "x");
    ASSERT_FALSE(result.has_value());
    EXPECT_NE(result.error().message.find("/proc/kelvane-cannot-write-here"), std::string::npos);
}

} // namespace
} // namespace core
