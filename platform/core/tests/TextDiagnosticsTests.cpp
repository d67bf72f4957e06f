/*
 * Provokes damaged values and reads the records back from a log file in a temporary folder.
 * TextDiagnostics is switched on and off for the whole process through static calls, so a test
 * installs it first and the fixture removes it at the end. Values reach it in three ways: straight
 * through checkBuilt, through DefaultsStore::set and through diagnoseMenu.
 */
#include "platform/core/DefaultsStore.h"
#include "platform/core/Files.h"
#include "platform/core/MenuModel.h"
#include "platform/core/TextDiagnostics.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace core {
namespace {

class TextDiagnosticsTest : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT, so the next test starts with diagnostics off.
    ~TextDiagnosticsTest() override { TextDiagnostics::remove(); }

    void install() { TextDiagnostics::install(logFile); }
    // A log that does not exist reads as empty text.
    std::string log() const { return readFile(logFile).value_or(""); }
    // The records after the first, which says that the diagnostics are installed.
    std::string laterRecords() const {
        const std::string text = log();
        // Without a line break find gives npos, and npos + 1 wraps to 0, so the whole text is
        // returned.
        return text.substr(text.find('\n') + 1);
    }

    // Must come before logFile, which is built from it.
    testing::TemporaryFolder folder;
    std::filesystem::path logFile = folder / "logs/Kelvane-TextDiagnostic.log";
};

TEST_F(TextDiagnosticsTest, OffByDefaultNothingIsChecked) {
    // The byte ff never occurs in UTF-8, so this value would be recorded if anything were checked.
    const DiagnosedValue broken[] = {DiagnosedValue::text("text", std::string_view("\xff"))};
    TextDiagnostics::checkBuilt(broken);
    TextDiagnostics::record("nothing");
    EXPECT_FALSE(TextDiagnostics::installed());
    EXPECT_FALSE(std::filesystem::exists(logFile));
}

TEST_F(TextDiagnosticsTest, TheFirstRecordSaysSoWithTheDateAndTheProcess) {
    install();
    // regex_match has to cover the whole text, so this also proves that installing writes a single
    // record.
    const std::regex first(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d{4} diagnostics installed )"
                           R"(\(copying 1, objects 1\), pid (\d+)\n)");
    std::smatch match;
    const std::string text = log();
    ASSERT_TRUE(std::regex_match(text, match, first)) << text;
    EXPECT_EQ(match[1], std::to_string(::getpid()));
}

TEST_F(TextDiagnosticsTest, ABuiltSetRecordsItsFirstMissingOrInvalidValueWithEveryEntry) {
    install();
    // Two entries are faulty, the NAN at index 1 and the missing one at index 2. The record points
    // at the first and still lists all three, the NAN under its type and the missing one as NIL.
    const DiagnosedValue values[] = {
        DiagnosedValue::text("title", std::string_view("Snow")),
        DiagnosedValue::number("size", NAN),
        DiagnosedValue{"tooltip", "String", DiagnosedValue::State::missing, "nil"},
    };
    TextDiagnostics::checkBuilt(values);
    const std::string records = laterRecords();
    EXPECT_NE(records.find(" NIL OBJECT at index 1 of 3\n  entries: [0] title = <String>, "
                           "[1] size = <Number>, [2] tooltip = <NIL>\n  stack:\n    0   "),
              std::string::npos)
        << records;
    // Valid text beyond ASCII adds no record, so the log stays as it was.
    const DiagnosedValue sound[] = {DiagnosedValue::text("title", std::string_view("Schnee ❄"))};
    TextDiagnostics::checkBuilt(sound);
    EXPECT_EQ(laterRecords(), records);
}

TEST_F(TextDiagnosticsTest, TheStackHasAtMostTwentySixFrames) {
    install();
    // c3 opens a two-byte character whose second byte is missing.
    const DiagnosedValue broken[] = {DiagnosedValue::text("text", std::string_view("\xc3"))};
    TextDiagnostics::checkBuilt(broken);
    const std::string records = laterRecords();
    // 9 is the length of the heading with its line break, so what remains is one line for each
    // frame.
    const auto stack = records.substr(records.find("  stack:\n") + 9);
    const auto frames = std::count(stack.begin(), stack.end(), '\n');
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 26);
}

TEST_F(TextDiagnosticsTest, WrittenDefaultsRecordEveryValueTheFileCannotKeep) {
    install();
    DefaultsStore store(folder / "defaults.json");
    // The value is stored although two of its parts are damaged: the key is not valid UTF-8, and
    // JSON has no NAN, which shows up as null. Both go into one record; the sound keyCode appears
    // just in the list of types.
    ASSERT_TRUE(
        store.set("shortcut.toggle",
                  Json{{"keyCode", 13}, {"key", std::string("W\xff")}, {"modifiers", NAN}}));
    ASSERT_TRUE(store.set("kelvaneLanguage", "de"));
    const std::string records = laterRecords();
    // Addresses change from run to run and are matched as any hex number. The final [^]* takes in
    // the remaining stack lines, because a dot stops at a line break.
    const std::regex copy(R"(.* COPY RETURNED NIL for key key, value <string 0x[0-9a-f]+>: )"
                          R"("W.*"; key modifiers, value <number 0x[0-9a-f]+>: null\n)"
                          R"(  dictionary <defaults shortcut.toggle>: key = <string>, )"
                          R"(keyCode = <number>, modifiers = <number>\n  stack:\n    0   [^]*)");
    EXPECT_TRUE(std::regex_match(records, copy)) << records;
    EXPECT_EQ(records.find("kelvaneLanguage"), std::string::npos);
}

TEST_F(TextDiagnosticsTest, MenusRecordItemsWithDamagedTextsAtAnyDepth) {
    install();
    // e2 80 is the start of a three-byte character, placed inside a submenu to show that nested
    // items are checked. The index counts one item's own texts: title, action, argument.
    diagnoseMenu(Menu{commandItem("Snow", "snowNow"),
                      submenuItem("Desklets", Menu{commandItem("Load \xe2\x80", "load")})});
    const std::string records = laterRecords();
    EXPECT_NE(records.find("NIL OBJECT at index 0 of 3\n  entries: [0] title = <String>, "
                           "[1] action = <String>, [2] argument = <String>"),
              std::string::npos)
        << records;
    // Searching from one past the first hit finds nothing, so the sound items left no record.
    EXPECT_EQ(records.find("NIL OBJECT", records.find("NIL OBJECT") + 1), std::string::npos);
}

} // namespace
} // namespace core
