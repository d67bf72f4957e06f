/*
 * Exercises the JSON file that remembers a picture for each screen, on real files in a temporary
 * folder made afresh by each test. Some tests write through setPicture and read back; others plant
 * raw contents first, to see how old or broken records are treated. Two constant screens serve
 * them all.
 */
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/DesktopPictureRecord.h"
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
    // The second write has to merge with the first; a file rewritten with the projector alone
    // would lose the laptop's picture.
    ASSERT_TRUE(record.setPicture(projector, "/pictures/b.jpg"));
    EXPECT_EQ(record.picture(laptop), std::filesystem::path("/pictures/a.png"));
    EXPECT_EQ(record.picture(projector), std::filesystem::path("/pictures/b.jpg"));
}

TEST(DesktopPictureRecord, KeepsThePicturesOptions) {
    core::testing::TemporaryFolder folder;
    const DesktopPictureRecord record(folder / "pictures.json");
    // The middle option is left unset on purpose: it must come back as unset, not as some default
    // value.
    const DesktopPictureOptions centred{ImageScaling::none, std::nullopt, FillColour{1, 0, 0, 1}};
    ASSERT_TRUE(record.setPicture(laptop, "/pictures/a.png", centred));
    EXPECT_EQ(record.setting(laptop), (DesktopPictureSetting{"/pictures/a.png", centred}));
}

TEST(DesktopPictureRecord, FallsBackToTheLegacyKey) {
    core::testing::TemporaryFolder folder;
    // The file knows only the bare connector, so looking up "eDP-1 BOE-2055-0" finds nothing and
    // legacyKey has to supply the entry.
    ASSERT_TRUE(core::writeFileAtomically(folder / "pictures.json", R"({"eDP-1": "/old.png"})"));
    EXPECT_EQ(DesktopPictureRecord(folder / "pictures.json").picture(laptop),
              std::filesystem::path("/old.png"));
}

TEST(DesktopPictureRecord, ADamagedRecordReadsAsNoPicture) {
    core::testing::TemporaryFolder folder;
    // One case of broken syntax, then valid JSON of the wrong shape: a list at the top, a number
    // for a picture, an empty path, and an object with options but no picture.
    for (const char* contents : {"{not json", "[1, 2]", R"({"eDP-1": 7})", R"({"eDP-1": ""})",
                                 R"({"eDP-1": {"options": {}}})"}) {
        ASSERT_TRUE(core::writeFileAtomically(folder / "pictures.json", contents));
        EXPECT_EQ(DesktopPictureRecord(folder / "pictures.json").picture(laptop), std::nullopt)
            << contents;
    }
}

TEST(DesktopPictureRecord, NeverOverwritesADamagedRecord) {
    core::testing::TemporaryFolder folder;
    ASSERT_TRUE(core::writeFileAtomically(folder / "pictures.json", "{half a record"));
    const DesktopPictureRecord record(folder / "pictures.json");
    // The write must fail and leave the bytes alone, because a fresh record in their place would
    // discard whatever the damaged one still holds.
    EXPECT_FALSE(record.setPicture(laptop, "/pictures/a.png"));
    EXPECT_EQ(core::readFile(folder / "pictures.json"), "{half a record");
}

} // namespace
} // namespace desktop
