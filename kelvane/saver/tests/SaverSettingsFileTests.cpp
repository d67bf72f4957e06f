/*
 * Keeps walk settings in a temporary home folder and loads them back, then tries a missing and a
 * malformed file. Each step uses a fresh SaverSettingsFile, so the values do not travel in the
 * object itself.
 */
#include "kelvane/saver/SaverSettingsFile.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class SaverSettingsFileTest : public ::testing::Test {
protected:
    // Declaration order matters: paths looks into home, and file is computed from paths.
    core::testing::TemporaryFolder home;
    core::Paths paths{[this](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME") {
            return home.path().string();
        }
        return std::nullopt;
    }};
    std::filesystem::path file = paths.defaultsFile(KelvaneWalkSettings::saverIdentifier);
};

TEST_F(SaverSettingsFileTest, StartsWithWhatWasLastKept) {
    const KelvaneWalkSettings announced{
        .walk = true, .sled = false, .clock = true, .language = Language::german};
    SaverSettingsFile(paths).keep(announced);
    EXPECT_EQ(SaverSettingsFile(paths).load(), announced);
    // Sled alone is off, so the 0 in third place can only be its flag.
    EXPECT_NE(core::readFile(file).value_or("").find("1|de|0|1"), std::string::npos);
}

TEST_F(SaverSettingsFileTest, MissingOrMalformedSettingsReadAsAllOff) {
    EXPECT_FALSE(SaverSettingsFile(paths).load().walk);
    // All three flags are 1 here, so reading them as off shows that the string is refused as a
    // whole.
    ASSERT_TRUE(core::writeFileAtomically(file, R"({"walkSettings": "1|fr|1|1"})"));
    const KelvaneWalkSettings kept = SaverSettingsFile(paths).load();
    EXPECT_FALSE(kept.walk || kept.sled || kept.clock);
}

} // namespace
} // namespace kelvane
