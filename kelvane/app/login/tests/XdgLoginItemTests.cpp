/*
 * Runs XdgLoginItem against real files in a temporary folder, with a tiny script as the launcher.
 * The tests follow the entry from registering through changes made by others to removal, and
 * compare the status with what is on disk.
 */
#include "kelvane/app/login/XdgLoginItem.h"
#include "platform/core/Files.h"
#include "platform/core/Process.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using std::filesystem::perms;

class XdgLoginItemTest : public ::testing::Test {
protected:
    // status() needs a file with execute permission, which owner_all gives; the tests never run
    // the script.
    XdgLoginItemTest() {
        EXPECT_TRUE(core::writeFileAtomically(launcher, "#!/bin/sh\n",
                                              perms::owner_all | perms::group_read));
    }

    // The entry file must exist, so register before calling this.
    std::string entry() const { return *core::readFile(item.entryFile()); }

    // Members are built in this order: launcher needs folder, and item needs both.
    core::testing::TemporaryFolder folder;
    std::filesystem::path launcher =
        folder / "My Apps/Kelvane.app/Contents/Library/LoginItems/KelvaneLogin.app/Contents/bin/"
                 "KelvaneLogin";
    XdgLoginItem item{folder / "config/autostart", launcher};
};

TEST_F(XdgLoginItemTest, RegisteringWritesAValidEntryThatStartsTheLauncher) {
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    ASSERT_TRUE(item.registerItem());
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);
    EXPECT_EQ(item.entryFile(), folder / "config/autostart/local.kelvane.login.desktop");
    // The space in "My Apps" makes the quotes necessary; the newlines on both sides make sure that
    // a whole line matches.
    EXPECT_NE(entry().find("\nExec=\"" + launcher.string() + "\"\n"), std::string::npos);

    const auto validated = core::runProcess({DESKTOP_FILE_VALIDATE, item.entryFile().string()});
    ASSERT_TRUE(validated);
    EXPECT_TRUE(validated->succeeded()) << validated->standardOutput << validated->standardError;
    // Any message from the validator fails the test, even when its exit status reports success.
    EXPECT_EQ(validated->standardOutput + validated->standardError, "");
}

TEST_F(XdgLoginItemTest, UnregisteringRemovesTheEntryAndMayBeRepeated) {
    ASSERT_TRUE(item.registerItem());
    ASSERT_TRUE(item.unregisterItem());
    EXPECT_FALSE(std::filesystem::exists(item.entryFile()));
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    EXPECT_TRUE(item.unregisterItem());
}

TEST_F(XdgLoginItemTest, EntriesTheDesktopSwitchedOffOrThatRunAnotherProgramReadAsNotRegistered) {
    ASSERT_TRUE(item.registerItem());
    const std::string written = entry();
    // In turn: hidden, switched off, another program in front of the launcher, no Exec key, and no
    // group at all. The lengths 30 and 5 are those of the replaced texts.
    const std::string changed[] = {
        written + "Hidden=true\n",
        std::string(written).replace(written.find("X-GNOME-Autostart-enabled=true"), 30,
                                     "X-GNOME-Autostart-enabled=false"),
        std::string(written).replace(written.find("Exec="), 5, "Exec=/old/place "),
        "[Desktop Entry]\nType=Application\nName=Kelvane\n",
        "not a desktop entry at all",
    };
    for (const std::string& text : changed) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(core::writeFileAtomically(item.entryFile(), text));
        EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    }
    // Turning it on again replaces what the desktop changed.
    ASSERT_TRUE(item.registerItem());
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);
}

TEST_F(XdgLoginItemTest, AMissingLauncherIsNotFoundAndCannotBeRegistered) {
    std::filesystem::remove(launcher);
    EXPECT_EQ(item.status(), LoginItemStatus::notFound);
    const auto registered = item.registerItem();
    ASSERT_FALSE(registered);
    EXPECT_EQ(registered.error().message, launcher.string() + " is missing from Kelvane's bundle");
    // The refused registration must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(item.entryFile()));
}

} // namespace
} // namespace kelvane
