#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(Files, ReadRefusesMissingFoldersAndOversizedFiles) {
    testing::TemporaryFolder folder;
    EXPECT_FALSE(readFile(folder / "missing").has_value());
    EXPECT_FALSE(readFile(folder.path()).has_value());
    ASSERT_TRUE(writeFileAtomically(folder / "big", std::string(2000, 'x')).has_value());
    EXPECT_FALSE(readFile(folder / "big", 1999).has_value());
    EXPECT_EQ(readFile(folder / "big", 2000).value().size(), 2000u);
}

TEST(Files, WriteIntoAnUnwritablePlaceFailsWithAMessage) {
    const auto result = writeFileAtomically("/proc/kelvane-cannot-write-here", "x");
    ASSERT_FALSE(result.has_value());
    EXPECT_NE(result.error().message.find("/proc/kelvane-cannot-write-here"), std::string::npos);
}

} // namespace
} // namespace core
