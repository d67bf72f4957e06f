/*
 * Checks which folders Paths derives from an injected environment and a root prefix, in place of
 * the process's own variables. The first test only compares the resulting paths; the second works
 * on the disk, because the per-user temporary folder is created on request and examined again on
 * each later request. Its steps build on one another: the same Paths object creates a folder,
 * accepts it again and then refuses it once its mode is loosened.
 */
#include "platform/core/Paths.h"
#include "platform/core/tests/FakeEnvironment.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace core {
namespace {

using testing::fakeEnvironment;

TEST(Paths, FollowXdgVariablesWithHomeFallbacks) {
    const Paths defaults(fakeEnvironment({{"HOME", "/home/ada"}}), "/");
    EXPECT_EQ(defaults.defaultsFile("kelvane"), "/home/ada/.config/kelvane/defaults.json");
    EXPECT_EQ(defaults.applicationSupport("local.chronelle.clock"),
              "/home/ada/.local/share/local.chronelle.clock");
    EXPECT_EQ(defaults.logs(), "/home/ada/.local/state/kelvane");
    EXPECT_EQ(defaults.userScreenSavers(), "/home/ada/.local/share/screensavers");
    EXPECT_EQ(defaults.autostart(), "/home/ada/.config/autostart");
    EXPECT_EQ(defaults.sharedTockwell(), "/var/lib/tockwell");
    EXPECT_EQ(defaults.systemdUnits(), "/etc/systemd/system");

    // A relative XDG_DATA_HOME does not count, so dataHome falls back to the folder under HOME.
    // The root goes before system folders only: /var/lib/chronelle becomes
    // /tmp/root/var/lib/chronelle, while /tmp/s/kelvane stays as it is.
    const Paths redirected(fakeEnvironment({{"HOME", "/home/ada"},
                                            {"XDG_CONFIG_HOME", "/tmp/c"},
                                            {"XDG_DATA_HOME", "relative/ignored"},
                                            {"XDG_STATE_HOME", "/tmp/s"}}),
                           "/tmp/root");
    EXPECT_EQ(redirected.defaultsFile("kelvane"), "/tmp/c/kelvane/defaults.json");
    EXPECT_EQ(redirected.dataHome(), "/home/ada/.local/share");
    EXPECT_EQ(redirected.logs(), "/tmp/s/kelvane");
    EXPECT_EQ(redirected.sharedChronelle(), "/tmp/root/var/lib/chronelle");
    EXPECT_EQ(redirected.systemScreenSavers(), "/tmp/root/usr/share/screensavers");
    EXPECT_EQ(redirected.systemApplications(), "/tmp/root/usr/local/lib");
}

TEST(Paths, PerUserTemporaryDirectoryIsPrivate) {
    testing::TemporaryFolder temporary;
    EXPECT_EQ(Paths(fakeEnvironment({{"XDG_RUNTIME_DIR", "/run/user/7"}}))
                  .perUserTemporaryDirectory()
                  .value(),
              "/run/user/7");

    // With no XDG_RUNTIME_DIR the folder is made below TMPDIR and ends in the user id, as in
    // tockwell-1000 for user 1000.
    const Paths paths(fakeEnvironment({{"HOME", "/nonexistent"}, {"TMPDIR", temporary.path()}}));
    const auto created = paths.perUserTemporaryDirectory("tockwell");
    ASSERT_TRUE(created.has_value()) << created.error().message;
    EXPECT_EQ(created->filename(), "tockwell-" + std::to_string(getuid()));
    struct stat status {};
    ASSERT_EQ(stat(created->c_str(), &status), 0);
    // st_mode also holds the file type, so the mask leaves just the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(paths.perUserTemporaryDirectory("tockwell").has_value()) << "reused";

    // A folder others can enter, or a link planted in its place, is refused.
    chmod(created->c_str(), 0755);
    EXPECT_FALSE(paths.perUserTemporaryDirectory("tockwell").has_value());
    // The link leads to a folder that is itself private and owned by this user, so only the link
    // can be the reason for the refusal.
    std::filesystem::create_directory_symlink(temporary.path(),
                                              temporary / ("planted-" + std::to_string(getuid())));
    EXPECT_FALSE(paths.perUserTemporaryDirectory("planted").has_value());
}

} // namespace
} // namespace core
