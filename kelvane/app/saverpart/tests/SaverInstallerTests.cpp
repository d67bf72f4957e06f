/*
 * Runs installBundledSaver on real folders in which each test first arranges what is already
 * installed. The result tells which path was taken, and the disk is then checked separately:
 * whether the destination is a link, which executable is reached through it, and whether staging
 * left anything behind. The last test calls saverIsCurrent directly.
 */
#include "kelvane/app/saverpart/tests/SaverBundleFixture.h"

#include <vector>

namespace kelvane {
namespace {

namespace fs = std::filesystem;

class SaverInstallerTest : public testing::SaverBundleFixture {
protected:
    // Version 1.9 makes the 1.10 case below telling: compared as plain text, "1.10" would be the
    // older one.
    void SetUp() override { makeBundle(locations.source, "1.9", "new build"); }

    fs::path destination() const { return locations.userFolder / saverBundleName; }

    // Nothing of the staging folder may remain, whatever happened.
    void expectNoStagingLeft() const {
        // With an error code, a missing user folder gives an empty loop instead of an exception.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(locations.userFolder, missing)) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".kelvane-install-"))
                << entry.path();
        }
    }
};

TEST_F(SaverInstallerTest, LinksTheBundleWhenNoSaverIsInstalled) {
    EXPECT_EQ(installBundledSaver(locations), SaverInstall::linked);
    ASSERT_TRUE(fs::is_symlink(destination()));
    // The link holds the resolved path, which can differ from locations.source when the temporary
    // folder itself lies behind a link.
    EXPECT_EQ(fs::read_symlink(destination()), fs::canonical(locations.source));
    EXPECT_EQ(installedExecutable(), "new build");
    expectNoStagingLeft();
}

TEST_F(SaverInstallerTest, ReplacesALinkToAKelvaneThatIsGone) {
    fs::create_directories(locations.userFolder);
    // The target is never made, so the link dangles. The result is still "replaced" rather than
    // "linked", because the name was taken.
    fs::create_directory_symlink(root / "removed/Kelvane.saver", destination());
    EXPECT_EQ(installBundledSaver(locations), SaverInstall::replaced);
    EXPECT_EQ(fs::read_symlink(destination()), fs::canonical(locations.source));
    expectNoStagingLeft();
}

struct InstalledCase {
    const char* what;
    std::string version;
    std::string executable;
    // Also decides the form on disk: "replaced" must leave a link, the current cases the copy that
    // was there.
    SaverInstall expected;
    std::string executableAfterwards;
};

TEST_F(SaverInstallerTest, UpdatesAnInstalledCopyOnlyWhenItIsOlderOrDiffers) {
    const std::vector<InstalledCase> cases = {
        {"same version, same executable", "1.9", "new build", SaverInstall::currentInUserFolder,
         "new build"},
        {"same version, other executable", "1.9", "old build", SaverInstall::replaced, "new build"},
        {"older version", "1.8", "new build", SaverInstall::replaced, "new build"},
        {"newer version 1.10", "1.10", "old build", SaverInstall::currentInUserFolder, "old build"},
    };
    for (const InstalledCase& testCase : cases) {
        // A replaced case leaves a link here, and makeBundle would write through it into the
        // source bundle. remove_all deletes the link itself, not what it points to.
        fs::remove_all(destination());
        makeBundle(destination(), testCase.version, testCase.executable);
        EXPECT_EQ(installBundledSaver(locations), testCase.expected) << testCase.what;
        EXPECT_EQ(installedExecutable(), testCase.executableAfterwards) << testCase.what;
        // An older copy of the whole bundle gives way to a link.
        EXPECT_EQ(fs::is_symlink(destination()), testCase.expected == SaverInstall::replaced)
            << testCase.what;
        expectNoStagingLeft();
    }
}

TEST_F(SaverInstallerTest, ACurrentCopyForAllUsersIsEnoughOtherwiseTheUserGetsOne) {
    makeBundle(locations.systemFolder / saverBundleName, "1.9", "new build");
    EXPECT_EQ(installBundledSaver(locations), SaverInstall::currentForAllUsers);
    // Not even the folder is made when the copy for all users is enough.
    EXPECT_FALSE(fs::exists(locations.userFolder));

    // The outdated system copy is not touched; the user gets a link, which is "linked" because
    // nothing was in the user's folder.
    makeBundle(locations.systemFolder / saverBundleName, "1.8", "old build");
    EXPECT_EQ(installBundledSaver(locations), SaverInstall::linked);
    EXPECT_EQ(installedExecutable(), "new build");
}

TEST_F(SaverInstallerTest, LeavesAForeignItemOfTheSameNameAlone) {
    makeBundle(destination(), "1.0", "someone else's", "org.example.other");
    auto result = installBundledSaver(locations);
    ASSERT_FALSE(result);
    // The message shows that the taken name was the reason, not some other failure.
    EXPECT_NE(result.error().message.find("File exists"), std::string::npos);
    EXPECT_EQ(installedExecutable(), "someone else's");

    // The second half puts a plain file in the way, which has no identifier to read at all.
    fs::remove_all(destination());
    ASSERT_TRUE(core::writeFileAtomically(destination(), "a plain file"));
    EXPECT_FALSE(installBundledSaver(locations));
    EXPECT_EQ(core::readFile(destination()), "a plain file");
}

TEST_F(SaverInstallerTest, RefusesASourceThatIsNotTheSaver) {
    fs::remove_all(locations.source);
    // Same version and layout as the usual source, so only the identifier can cause the refusal.
    makeBundle(locations.source, "1.9", "x", "org.example.other");
    auto result = installBundledSaver(locations);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().message.find("No such file"), std::string::npos);
    EXPECT_FALSE(fs::exists(destination()));
}

TEST_F(SaverInstallerTest, ASaverWithoutVersionIsNeverCurrent) {
    const auto source = core::Bundle::open(locations.source);
    // Leaves out the version and writes no executable.
    ASSERT_TRUE(core::writeFileAtomically(destination() / "Contents/Info.json",
                                          R"({"CFBundleIdentifier": "local.kelvane.saver"})"));
    const auto installed = core::Bundle::open(destination());
    // Both bundles must open, so that the answer below comes from the comparison.
    ASSERT_TRUE(source && installed);
    EXPECT_FALSE(saverIsCurrent(*installed, *source, "1.9"));
}

} // namespace
} // namespace kelvane
