/*
 * Tries the bounded file reader on a real file and on the kinds of path it must refuse, telling
 * the refusals apart by their message.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/wake/UntrustedFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

TEST(UntrustedFile, ReadsOnlyPlainFilesWithinTheLimit) {
    core::testing::TemporaryFolder folder;
    std::ofstream(folder / "plain") << "0123456789";
    fs::create_directories(folder / "folder");
    // The target is readable, so the refusal below is due to the link itself.
    fs::create_symlink(folder / "plain", folder / "link");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);

    // The file holds exactly ten bytes: a limit of 10 is enough, while 9 is refused below.
    EXPECT_EQ(readUntrustedFile(folder / "plain", 10), "0123456789");
    struct Case {
        const char* name;
        std::size_t limit;
        const char* error;
    };
    const Case refused[] = {
        {"plain", 9, "is larger than 9 bytes"},   {"missing", 100, "cannot open"},
        {"folder", 100, "is not a regular file"}, {"link", 100, "cannot open"},
        {"pipe", 100, "is not a regular file"},
    };
    for (const Case& item : refused) {
        const auto read = readUntrustedFile(folder / item.name, item.limit);
        ASSERT_FALSE(read) << item.name;
        EXPECT_NE(read.error().message.find(item.error), std::string::npos) << read.error().message;
    }
}

} // namespace
} // namespace tockwell
