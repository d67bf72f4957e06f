/*
 * Writes log lines into a temporary folder and compares the files with exact text. The fixture
 * fixes the time zone, and most tests pass a fixed time, so the stamps are known in advance.
 * Covered are the line format, the move to a second file when the log is full, the refusal of
 * links, and the route from the logging functions to the file.
 */
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <unistd.h>

namespace core {
namespace {

// 30 December 2026, 09:15:00 UTC.
const auto morning = std::chrono::system_clock::from_time_t(1798622100);

class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() {
        // The expected stamps are in UTC; tzset makes the C library take up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~LogFileTest() override {
        unsetenv("TZ");
        tzset();
    }
    // Must stay declared before file, whose initial value uses it.
    testing::TemporaryFolder folder;
    std::filesystem::path file = folder / "Kelvane.log";
};

TEST_F(LogFileTest, AppendsOneTimeStampedLinePerMessage) {
    const LogFile log(file);
    ASSERT_TRUE(log.append(morning, "Snow shower in progress."));
    // 75 seconds after 09:15:00 is 09:16:15. The line break, the tab and the byte 7F each become a
    // space, so a message stays on one line.
    ASSERT_TRUE(log.append(morning + std::chrono::seconds(75), "two\nlines\tand \x7f"));
    ASSERT_TRUE(log.append(morning, std::string("not UTF-8: \xff", 12)));
    EXPECT_EQ(readFile(file).value(), "2026-12-30T09:15:00 Snow shower in progress.\n"
                                      "2026-12-30T09:16:15 two lines and  \n"
                                      "2026-12-30T09:15:00 not UTF-8: \xef\xbf\xbd\n");
}

TEST_F(LogFileTest, KeepsTheFullLogAsTheOneBeforeOncePastOneMebibyte) {
    const LogFile log(file);
    const std::filesystem::path previous = folder / "Kelvane.log.1";
    struct Case {
        std::size_t sizeBefore;
        bool moved;
    };
    // A log of exactly the limit still takes the line; one byte more and it is moved first.
    for (const Case item : {Case{logFileLimitBytes, false}, Case{logFileLimitBytes + 1, true}}) {
        // Written again in each pass, so that its text shows whether the full log replaced it.
        ASSERT_TRUE(writeFileAtomically(previous, "older"));
        const std::string earlier(item.sizeBefore, 'x');
        ASSERT_TRUE(writeFileAtomically(file, earlier));
        ASSERT_TRUE(log.append(morning, "next"));
        const std::string line = "2026-12-30T09:15:00 next\n";
        EXPECT_EQ(readFile(file, 2 * logFileLimitBytes).value(), item.moved ? line : earlier + line)
            << item.sizeBefore;
        EXPECT_EQ(readFile(previous, 2 * logFileLimitBytes).value(), item.moved ? earlier : "older")
            << item.sizeBefore;
    }
}

TEST_F(LogFileTest, RefusesLinksPlantedInItsPlace) {
    ASSERT_TRUE(writeFileAtomically(folder / "elsewhere", "kept"));
    for (const bool symbolic : {true, false}) {
        // Deletes the symbolic link of the first pass, not the file it points to.
        std::filesystem::remove(file);
        if (symbolic) {
            std::filesystem::create_symlink(folder / "elsewhere", file);
        } else {
            // A hard link is an ordinary file, so a check for symbolic links would not notice it.
            std::filesystem::create_hard_link(folder / "elsewhere", file);
        }
        EXPECT_FALSE(LogFile(file).append(morning, "planted"));
        EXPECT_EQ(readFile(folder / "elsewhere").value(), "kept");
    }
}

TEST_F(LogFileTest, EveryLogLineGoesToTheLogFileOnceSet) {
    setLogFile(file);
    logInfo("Snow clouds are moving in.");
    logWarning("defaults file is damaged");
    // The setting outlives the test, so it is cleared before the folder goes.
    setLogFile(std::nullopt);
    logInfo("not in the file");
    const std::string written = readFile(file).value();
    EXPECT_NE(written.find(" Snow clouds are moving in.\n"), std::string::npos) << written;
    EXPECT_NE(written.find(" warning: defaults file is damaged\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("not in the file"), std::string::npos) << written;
}

} // namespace
} // namespace core
