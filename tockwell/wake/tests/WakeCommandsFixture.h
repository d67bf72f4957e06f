// A temporary system root, a fake process runner and a fixed clock in Berlin for the wake
// commands.
#pragma once

#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/tests/LocalZone.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tockwell::testing {

namespace fs = std::filesystem;

// Records every program the commands run and answers with a prepared result.
struct FakeProcesses {
    // One entry per run, program name first, in the order of the calls; tests compare the whole
    // list to show that nothing else ran.
    std::vector<std::vector<std::string>> calls;
    std::expected<core::ProcessResult, core::Error> answer = core::ProcessResult{};

    // The function keeps a pointer to this object, which must stay alive and in place while the
    // commands use it. It returns whatever answer holds at the time of the call.
    ProcessRunner runner() {
        return [this](const std::vector<std::string>& arguments) {
            calls.push_back(arguments);
            return answer;
        };
    }
};

// Each test gets a fresh folder tree, so no files carry over between tests. The order of the
// members matters: root must exist before helpers is built from it.
class WakeCommandsTest : public ::testing::Test {
protected:
    core::testing::TemporaryFolder root;
    fs::path helpers = root / "bundle/helper";
    FakeProcesses processes;
    // 06:00 on the clock in Berlin, which is one hour ahead of UTC in winter.
    std::chrono::system_clock::time_point now = utc(2026, 12, 24, 5, 0);
    LocalZone berlin{"Europe/Berlin"};

    // Builds a new object on each call, so state passes between calls only through the files, the
    // fake runner and now. The clock reads now when it is asked, which lets a test move the time
    // by assigning to it. HOME is the only environment variable that has a value.
    WakeCommands commands(std::expected<fs::path, core::Error> helperFolder) {
        core::Paths paths(
            [](const std::string& name) -> std::optional<std::string> {
                return name == "HOME" ? std::optional<std::string>("/home/test") : std::nullopt;
            },
            root.path() / "system");
        return WakeCommands(paths, processes.runner(), std::move(helperFolder),
                            [this] { return now; });
    }
    WakeCommands commands() { return commands(helpers); }

    // Paths are relative to the "system" folder under root, so "../bundle/helper/install.sh" leads
    // out of it into the helpers folder.
    fs::path system(const std::string& relative) const { return root / ("system/" + relative); }
    void touch(const std::string& relative) const {
        fs::create_directories(system(relative).parent_path());
        std::ofstream(system(relative)) << "x";
    }
    void installCurrent() const {
        touch("usr/local/bin/TockwellWakeHelper");
        touch("etc/systemd/system/local.tockwell.wake-helper.service");
    }
    void installLegacy() const {
        touch("usr/local/bin/ChronelleWakeHelper");
        touch("etc/systemd/system/local.chronelle.wake-helper.service");
    }
    // A file that cannot be read gives "<missing>", so a comparison fails with a readable text.
    std::string read(const std::string& relative) const {
        return core::readFile(system(relative)).value_or("<missing>");
    }
    void write(const std::string& relative, const std::string& contents) const {
        // A failed ASSERT leaves only this helper, not the test that called it, and needs the void
        // return type.
        ASSERT_TRUE(core::writeFileAtomically(system(relative), contents));
    }
    static unsigned mode(const fs::path& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        // The mask keeps the sticky bit along with the nine permission bits, so a shared folder
        // reads as 01777.
        return status.st_mode & 07777;
    }
};

} // namespace tockwell::testing
