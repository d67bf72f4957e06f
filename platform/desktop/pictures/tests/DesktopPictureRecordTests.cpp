/*
 * Checks the JSON file that remembers a picture and its options for each screen, each test using a
 * temporary folder of its own. Tests store through setPicture or place a prepared file, then read
 * back through picture or setting. Entries are found by the screen's own key first, with the
 * legacy key as fallback. A damaged file reads as no picture, yet it also blocks writing, so that
 * its contents are not lost.
 */
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/pictures/DesktopPictureRecord.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// A laptop panel whose record key carries its identity, the connector alone being the legacy key.
Screen laptopScreen() {
    Screen screen = testing::makeScreen("eDP-1 BOE-2055-0", core::Rect(0, 0, 1920, 1080));
    screen.legacyKey = "eDP-1";
    return screen;
}
const Screen laptop = laptopScreen();
const Screen projector = testing::makeScreen("HDMI-1", core::Rect(1920, 0, 1280, 1024));

TEST(DesktopPictureRecord, AMissingRecordShowsNoPicture) {
    core::testing::TemporaryFolder folder;
    EXPECT_EQ(DesktopPictureRecord(folder / "pictures.json").picture(laptop), std::nullopt);
}

TEST(DesktopPictureRecord, KeepsOnePicturePerScreen) {
    core::testing::TemporaryFolder folder;
    const DesktopPictureRecord record(folder / "pictures.json");
    ASSERT_TRUE(record.setPicture(laptop, "/pictures/a.png"));
    // The second write has to merge with what the file already holds; replacing the file would
    // lose the laptop's entry.
    ASSERT_TRUE(record.setPicture(projector, "/pictures/b.jpg"));
    EXPECT_EQ(record.picture(laptop), std::filesystem::path("/pictures/a.png"));
    EXPECT_EQ(record.picture(projector), std::filesystem::path("/pictures/b.jpg"));
}

TEST(DesktopPictureRecord, KeepsThePicturesOptions) {
    core::testing::TemporaryFolder folder;
    const DesktopPictureRecord record(folder / "pictures.json");
    // Clipping is left unset on purpose: it must come back unset, not as false.
    const DesktopPictureOptions centred{ImageScaling::none, std::nullopt, FillColour{1, 0, 0, 1}};
    ASSERT_TRUE(record.setPicture(laptop, "/pictures/a.png", centred));
    EXPECT_EQ(record.setting(laptop), (DesktopPictureSetting{"/pictures/a.png", centred}));
}

TEST(DesktopPictureRecord, FallsBackToTheLegacyKey) {
    core::testing::TemporaryFolder folder;
    // The entry is a bare path string under the connector name, so this covers both the fallback
    // key and the short form of an entry without options.
    ASSERT_TRUE(core::writeFileAtomically(folder / "pictures.json", R"({"eDP-1": "/old.png"})"));
    EXPECT_EQ(DesktopPictureRecord(folder / "pictures.json").picture(laptop),
              std::filesystem::path("/old.png"));
}

TEST(DesktopPictureRecord, ADamagedRecordReadsAsNoPicture) {
    core::testing::TemporaryFolder folder;
    // The entries stand under eDP-1, which the laptop reaches through its legacy key, so the last
    // three cases fail on the entry's value and not on a missing key.
    for (const char* contents : {"{not json", "[1, 2]", R"({"eDP-1": 7})", R"({"eDP-1": ""})",
                                 R"({"eDP-1": {"options": {}}})"}) {
        ASSERT_TRUE(core::writeFileAtomically(folder / "pictures.json", contents));
        EXPECT_EQ(DesktopPictureRecord(folder / "pictures.json").picture(laptop), std::nullopt)
            << contents;
    }
}

TEST(DesktopPictureRecord, KeepsEveryPathWhateverItsBytes) {
    core::testing::TemporaryFolder folder;
    const DesktopPictureRecord record(folder / "pictures.json");
    // JSON text must be UTF-8, so the first two paths cannot be stored as they are. The others
    // look like a URI or an escape and must not be decoded. The first literal is split because the
    // c after \xf6 is a hex digit and would be taken into the escape.
    const std::filesystem::path pictures[] = {
        std::string("/pictures/Schneefl\xf6"
                    "ckchen.jpg"), // Latin-1, the fuzzed path
        std::string("/pictures/\xff\xfe\x01 %41.png"),
        "/pictures/Winterm\xc3\xa4"
        "rchen.png", // UTF-8 stays readable text
        "/pictures/file:/x.png",
        "/pictures/100% snow.png",
    };
    for (const auto& picture : pictures) {
        ASSERT_TRUE(record.setPicture(laptop, picture)) << picture;
        EXPECT_EQ(record.picture(laptop), picture);
        // A new object on the same file shows that the path was really written and not just
        // remembered by the first one.
        EXPECT_EQ(DesktopPictureRecord(folder / "pictures.json").picture(laptop), picture);
    }
    // Every round stored under the same laptop key, so the file now holds the last path alone.
    EXPECT_EQ(core::parseJson(core::readFile(folder / "pictures.json").value())
                  ->at("eDP-1 BOE-2055-0")
                  .at("picture"),
              "/pictures/100% snow.png")
        << "a UTF-8 path stays readable text";
}

TEST(DesktopPictureRecord, ARecordThatCannotBeWrittenFailsWithoutThrowing) {
    core::testing::TemporaryFolder folder;
    // The key itself contains a byte that is not UTF-8, so the JSON cannot be written even though
    // the picture's path is fine.
    const Screen oddMonitor =
        testing::makeScreen(std::string("DP-1 \xff"), core::Rect(0, 0, 800, 600));
    const DesktopPictureRecord record(folder / "pictures.json");
    EXPECT_FALSE(record.setPicture(oddMonitor, "/pictures/a.png"));
    // A path that is not UTF-8 needs the URI form, and a relative path has no file URI.
    EXPECT_FALSE(record.setPicture(laptop, "relative/\xff.png"));
    // A NUL would cut the path short in the file URI; no real path holds one.
    EXPECT_FALSE(record.setPicture(laptop, std::string("/pictures/a\0b.png", 17)));
    // Refusal comes before any writing: not even an empty record is left behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures.json"));
}

// A missing file may be created, but one that does not parse must be left alone: starting afresh
// would wipe out the entries of other screens that might still be rescued by hand.
TEST(DesktopPictureRecord, NeverOverwritesADamagedRecord) {
    core::testing::TemporaryFolder folder;
    ASSERT_TRUE(core::writeFileAtomically(folder / "pictures.json", "{half a record"));
    const DesktopPictureRecord record(folder / "pictures.json");
    EXPECT_FALSE(record.setPicture(laptop, "/pictures/a.png"));
    EXPECT_EQ(core::readFile(folder / "pictures.json"), "{half a record");
}

} // namespace
} // namespace desktop
