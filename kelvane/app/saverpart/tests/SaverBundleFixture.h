// Saver bundles made on disk for the install tests: an Info.json with the given identifier and
// version and an executable with the given contents.
#pragma once

#include "kelvane/app/saverpart/SaverInstaller.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane::testing {

// Gives each test its own folders. Only paths are set up here: the user's and the system folder do
// not exist until a test or the installer makes them.
class SaverBundleFixture : public ::testing::Test {
protected:
    // The texts go into the JSON unescaped, so version and identifier must hold no quotes or
    // backslashes. A failed ASSERT leaves this helper, not the calling test.
    static void makeBundle(const std::filesystem::path& folder, const std::string& version,
                           const std::string& executable,
                           const std::string& identifier = "local.kelvane.saver") {
        ASSERT_TRUE(core::writeFileAtomically(folder / "Contents/Info.json",
                                              R"({"CFBundleIdentifier": ")" + identifier +
                                                  R"(", "CFBundleVersion": ")" + version +
                                                  R"(", "CFBundleExecutable": "kelvane-saver"})"));
        ASSERT_TRUE(core::writeFileAtomically(folder / "Contents/bin/kelvane-saver", executable));
    }

    // Reads through a link as well as from a real copy, so tests can use it for both.
    std::string installedExecutable() const {
        return core::readFile(locations.userFolder / saverBundleName / "Contents/bin/kelvane-saver")
            .value_or("(missing)");
    }

    // Must stay above locations, whose paths are built from it during initialization.
    core::testing::TemporaryFolder root;
    SaverLocations locations{
        .source = root / "Kelvane.app/Contents/PlugIns/Kelvane.saver",
        .userFolder = root / "home/.local/share/screensavers",
        .systemFolder = root / "usr/share/screensavers",
    };
};

} // namespace kelvane::testing
