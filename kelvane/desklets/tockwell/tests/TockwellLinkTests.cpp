/*
 * Checks how a click or an open request reaches Tockwell: by launching its bundle, by a byte on
 * its control socket, or by hiding and showing its windows. The fixture writes bundles into a
 * temporary tree and gives the link a fake workspace, a manual scheduler and a list that collects
 * alerts. A test arranges which bundles exist, which one runs and whether a socket listens, then
 * calls the link and compares the recorded actions and alerts.
 */
#include "kelvane/desklets/tests/FileTree.h"
#include "kelvane/desklets/tockwell/TockwellLink.h"
#include "kelvane/desklets/tockwell/tests/LocalListener.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/FakeEnvironment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelvane::testing {
namespace {

// Records requests in order instead of touching real windows. Hiding and unhiding change the flag
// that isHidden() reports, so a second toggle sees the effect of the first.
class FakeWorkspace final : public Workspace {
public:
    std::vector<core::RunningApplication> running(const std::string& identifier) override {
        // Any other identifier gets an empty list, so a lookup under the wrong one looks like a
        // Tockwell that is not running.
        return identifier == tockwellBundleIdentifier ? applications
                                                      : std::vector<core::RunningApplication>{};
    }
    bool isHidden(const core::RunningApplication&) override { return hidden; }
    void hide(const core::RunningApplication&) override {
        hidden = true;
        actions.push_back("hide");
    }
    void unhide(const core::RunningApplication&) override {
        hidden = false;
        actions.push_back("unhide");
    }
    std::expected<void, core::Error> open(const std::filesystem::path& bundle,
                                          const std::vector<std::string>& arguments) override {
        std::string launch = "open " + bundle.filename().string();
        for (const std::string& argument : arguments) {
            launch += " " + argument;
        }
        // The launch is recorded before the failure is decided, so a failed attempt appears in
        // actions too.
        actions.push_back(launch);
        if (failsToOpen) {
            return core::failure("exec failed");
        }
        return {};
    }

    std::vector<core::RunningApplication> applications;
    bool hidden = false;
    bool failsToOpen = false;
    std::vector<std::string> actions;
};

const char* voderInfo = R"({"CFBundleIdentifier": "local.chronelle.clock",
                            "CFBundleExecutable": "Tockwell", "TockwellVoderControl": 1})";

class TockwellLinkTest : public ::testing::Test {
protected:
    TockwellLinkTest() {
        KelvaneLanguage::set(Language::english);
        std::filesystem::create_directories(runtime);
        // The mode is set explicitly because create_directories is subject to the umask, while a
        // runtime directory is meant to be accessible to its owner alone.
        chmod(runtime.c_str(), 0700);
    }

    std::filesystem::path bundle(const std::string& relative, const std::string& info) {
        tree.write(relative + "/Contents/Info.json", info);
        return tree.root() / relative;
    }
    void runFrom(const std::filesystem::path& folder) {
        // Replaces the list, so only the bundle given last counts as running.
        workspace.applications = {core::RunningApplication{4242, folder}};
    }

    // The order of these members matters: runtime, paths and helpers take their locations from
    // tree, and link is built last from the members above it.
    FileTree tree;
    std::filesystem::path runtime = tree.root() / "run";
    core::Paths paths{core::testing::fakeEnvironment(
                          {{"HOME", "/home/ada"}, {"XDG_RUNTIME_DIR", runtime.string()}}),
                      tree.root()};
    core::ManualScheduler scheduler;
    FakeWorkspace workspace;
    std::vector<std::string> alerts;
    std::filesystem::path helpers = tree.root() / "Kelvane.app/Contents/Helpers/Tockwell.app";
    TockwellLink link{TockwellLinkServices{
        .paths = paths,
        .scheduler = scheduler,
        .workspace = workspace,
        .alert = [this](const std::string& message) { alerts.push_back(message); },
        .bundledTockwell = helpers,
    }};
};

TEST_F(TockwellLinkTest, TheControlComesFromTheBundleInformation) {
    struct Case {
        const char* info;
        std::optional<TockwellControl> control;
    };
    const TockwellControl voder{"--desklet", "tockwell-control.sock"};
    const TockwellControl desklet{"--kelvane-desklet", "kelvane-tockwell.sock"};
    // The Voder key wins when both keys would do, and a 0 there falls through to the desklet key.
    // The types must match as well: the string "1", the fraction 1.5 and a number in place of the
    // boolean give no control.
    const Case cases[] = {
        {R"({"TockwellVoderControl": 1, "KelvaneDeskletLaunch": true})", voder},
        {R"({"TockwellVoderControl": 0, "KelvaneDeskletLaunch": true})", desklet},
        {R"({"TockwellVoderControl": "1", "KelvaneDeskletLaunch": 1})", std::nullopt},
        {R"({"TockwellVoderControl": 1.5})", std::nullopt},
        {R"({"KelvaneDeskletLaunch": false})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([1])", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(tockwellControl(bundle("Tockwell.app", test.info)), test.control) << test.info;
    }
    EXPECT_EQ(tockwellControl(tree.root() / "Nowhere.app"), std::nullopt);
    EXPECT_EQ(tockwellControl(std::nullopt), std::nullopt);
}

TEST_F(TockwellLinkTest, AClickWhileTockwellDoesNotRunLaunchesItWithTheControlArgument) {
    bundle("Kelvane.app/Contents/Helpers/Tockwell.app", voderInfo);
    link.toggle();
    EXPECT_EQ(workspace.actions, std::vector<std::string>{"open Tockwell.app --desklet"});
    EXPECT_TRUE(alerts.empty());
}

TEST_F(TockwellLinkTest, AClickOnARunningTockwellSendsTheToggleByte) {
    runFrom(bundle("Kelvane.app/Contents/Helpers/Tockwell.app", voderInfo));
    LocalListener listener(runtime / "tockwell-control.sock", 4);
    ASSERT_TRUE(listener.isListening());
    link.toggle();
    // Two seconds is past the fallback's one-second limit, so an empty action list shows that the
    // delivered byte did not also hide the windows.
    scheduler.advance(2);
    EXPECT_TRUE(workspace.actions.empty());
    const int connection = accept(listener.descriptor(), nullptr, nullptr);
    char byte = 0;
    EXPECT_EQ(recv(connection, &byte, 1, MSG_DONTWAIT), 1);
    EXPECT_EQ(byte, 't');
    close(connection);
}

TEST_F(TockwellLinkTest, WithoutItsSocketTheWindowsAreHiddenAndShownDirectly) {
    // This bundle has a control entry but nothing listens in the runtime folder, so each toggle
    // falls back to the windows: the first hides them, the second finds them hidden and shows
    // them.
    runFrom(bundle("Kelvane.app/Contents/Helpers/Tockwell.app", voderInfo));
    link.toggle();
    link.toggle();
    // A Tockwell that speaks no control protocol is toggled directly at once.
    runFrom(bundle("Old.app", R"({"CFBundleIdentifier": "local.chronelle.clock"})"));
    link.toggle();
    EXPECT_EQ(workspace.actions, (std::vector<std::string>{"hide", "unhide", "hide"}));
    // The third toggle left the windows hidden; opening a running Tockwell shows them again and
    // launches nothing.
    link.open();
    EXPECT_EQ(workspace.actions.back(), "unhide");
}

TEST_F(TockwellLinkTest, OpeningTriesTheSystemWideInstallFirstAndSaysWhenThereIsNone) {
    link.open();
    EXPECT_EQ(alerts, std::vector<std::string>{"Tockwell was not found on this computer."});
    // A bundle of another application does not count.
    bundle("Kelvane.app/Contents/Helpers/Tockwell.app", R"({"CFBundleIdentifier": "local.x"})");
    link.open();
    EXPECT_EQ(alerts.size(), 2u);

    bundle("Kelvane.app/Contents/Helpers/Tockwell.app", voderInfo);
    bundle("usr/local/lib/tockwell/Tockwell.app",
           R"({"CFBundleIdentifier": "local.chronelle.clock", "KelvaneDeskletLaunch": true})");
    link.open();
    // Both bundles are named Tockwell.app, so the argument tells them apart: --kelvane-desklet
    // belongs to the system-wide install, --desklet to the bundled one.
    EXPECT_EQ(workspace.actions, std::vector<std::string>{"open Tockwell.app --kelvane-desklet"});
    EXPECT_EQ(link.candidates().front(), tree.root() / "usr/local/lib/tockwell/Tockwell.app");

    workspace.failsToOpen = true;
    link.open();
    EXPECT_EQ(alerts.back(), "Could not open Tockwell.");
}

} // namespace
} // namespace kelvane::testing
