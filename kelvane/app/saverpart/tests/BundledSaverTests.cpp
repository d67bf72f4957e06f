/*
 * Drives a BundledSaver whose surroundings are all under the test's control: files in a temporary
 * folder, fake notifications and two callbacks for finding and starting programs. Each test makes
 * the saver from the fixture's members, calls it, and then looks at what was posted, written or
 * started.
 */
#include "kelvane/app/saverpart/BundledSaver.h"
#include "kelvane/app/saverpart/XScreenSaverPrograms.h"
#include "kelvane/app/saverpart/tests/SaverBundleFixture.h"
#include "platform/desktop/testing/FakeDistributedNotifications.h"

namespace kelvane {
namespace {

class BundledSaverTest : public testing::SaverBundleFixture {
protected:
    // The executable's contents, "build", are what the install test later reads back through the
    // user's folder.
    void SetUp() override { makeBundle(locations.source, "1.0", "build"); }

    // The callbacks capture the fixture and read its members when called, so a test can change
    // settingsProgram after the saver is made.
    BundledSaver makeSaver() {
        return BundledSaver(BundledSaverSetup{
            .defaults = defaults,
            .notifications = notifications,
            .locations = locations,
            .programsFile = root / "home/.xscreensaver",
            .findSettingsProgram = [this] { return settingsProgram; },
            .startProgram = [this](const std::vector<std::string>& arguments)
                -> std::expected<void, core::Error> {
                started.push_back(arguments);
                return {};
            },
        });
    }

    // Checks the name of each notification on the way. EXPECT_EQ is used because an ASSERT cannot
    // return from a function with a result.
    std::vector<std::string> announced() const {
        std::vector<std::string> texts;
        for (const auto& posted : notifications.posted) {
            EXPECT_EQ(posted.name, "settings");
            texts.push_back(posted.object.value_or("(none)"));
        }
        return texts;
    }

    core::DefaultsStore defaults{root / "defaults.json"};
    desktop::FakeDistributedNotifications notifications;
    // Empty stands for a computer without XScreenSaver's settings program.
    std::optional<std::filesystem::path> settingsProgram;
    std::vector<std::vector<std::string>> started;
};

TEST_F(BundledSaverTest, AnnouncesTheWalkSettingsAndAnswersTheSaversRequest) {
    KelvaneLanguage::set(Language::german);
    BundledSaver saver = makeSaver();
    ASSERT_TRUE(defaults.set("kelvaneSledEnabled", true));
    saver.syncSettings();
    // The sled is the third field. Below, walk and clock turn the first and last from 0 to 1, and
    // the language follows in the second.
    EXPECT_EQ(announced(), std::vector<std::string>{"0|de|1|0"});

    ASSERT_TRUE(defaults.set("kelvaneWalkEnabled", true));
    ASSERT_TRUE(defaults.set("kelvaneSaverClock", true));
    KelvaneLanguage::set(Language::english);
    // No syncSettings call follows the changes, so the second text can only come from answering
    // this request.
    notifications.deliver("request", std::nullopt);
    EXPECT_EQ(announced(), (std::vector<std::string>{"0|de|1|0", "1|en|1|1"}));
}

TEST_F(BundledSaverTest, InstallingPutsTheUsersCopyOnXScreenSaversList) {
    BundledSaver saver = makeSaver();
    ASSERT_TRUE(saver.installBundled());
    // The list must name the path in the user's folder, not the one inside the app.
    const auto executable = locations.userFolder / "Kelvane.saver/Contents/bin/kelvane-saver";
    EXPECT_EQ(installedExecutable(), "build");
    const std::string list = core::readFile(root / "home/.xscreensaver").value_or("");
    EXPECT_NE(list.find(saverCommandLine(executable).value_or("?")), std::string::npos) << list;
}

TEST_F(BundledSaverTest, OpensXScreenSaversSettingsOrSaysItIsMissing) {
    // The language is shared by the whole program and another test sets German, while the message
    // below is compared in English.
    KelvaneLanguage::set(Language::english);
    BundledSaver saver = makeSaver();
    const auto missing = saver.openSettings();
    ASSERT_FALSE(missing);
    EXPECT_EQ(
        missing.error().message,
        "XScreenSaver is not installed; the screen saver needs it (package \"xscreensaver\").");
    EXPECT_TRUE(started.empty());

    settingsProgram = "/usr/bin/xscreensaver-settings";
    EXPECT_TRUE(saver.openSettings());
    EXPECT_EQ(started, std::vector<std::vector<std::string>>{{"/usr/bin/xscreensaver-settings"}});
}

} // namespace
} // namespace kelvane
