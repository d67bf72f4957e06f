/*
 * Opens an application folder built in a temporary folder and checks what is read from its
 * Contents/Info.json, how resources are found, and how the path of the executable leads back to
 * the bundle. The second test covers folders that must give an error.
 */
#include "platform/core/Bundle.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(Bundle, ReadsInfoAndFindsResourcesAndTheExecutable) {
    testing::TemporaryFolder folder;
    const auto app = folder / "Kelvane.app";
    ASSERT_TRUE(writeFileAtomically(app / "Contents/Info.json",
                                    R"({"CFBundleIdentifier": "local.kelvane.app",
                                        "CFBundleVersion": "7", "CFBundleExecutable": "Kelvane",
                                        "CFBundleShortVersionString": 3})")
                    .has_value());
    ASSERT_TRUE(
        writeFileAtomically(app / "Contents/Resources/snow-cloud-bank.png", "png").has_value());
    ASSERT_TRUE(writeFileAtomically(app / "Contents/Resources/LICENSE", "MIT").has_value());

    const auto bundle = Bundle::open(app);
    ASSERT_TRUE(bundle.has_value()) << bundle.error().message;
    EXPECT_EQ(bundle->identifier(), "local.kelvane.app");
    EXPECT_EQ(bundle->version(), "7");
    EXPECT_EQ(bundle->shortVersion(), std::nullopt) << "a number where text belongs";
    EXPECT_EQ(bundle->resource("snow-cloud-bank", "png"),
              app / "Contents/Resources/snow-cloud-bank.png");
    EXPECT_EQ(bundle->resource("LICENSE", ""), app / "Contents/Resources/LICENSE");
    EXPECT_EQ(bundle->resource("snow-cloud-bank", "jpg"), std::nullopt);
    // Contents/Info.json does exist, one level above Resources, so this shows that a resource name
    // cannot climb out of that folder.
    EXPECT_EQ(bundle->resource("../Info", "json"), std::nullopt);
    // Neither this file nor the Helpers folder was created, so both paths must come back without a
    // check that they exist.
    EXPECT_EQ(bundle->executable(), app / "Contents/bin/Kelvane");
    EXPECT_EQ(bundle->helpersFolder(), app / "Contents/Helpers");

    const auto found = Bundle::containingExecutable(app / "Contents/bin/Kelvane");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->folder(), app);
}

TEST(Bundle, MissingOrMalformedInfoIsAnError) {
    testing::TemporaryFolder folder;
    EXPECT_FALSE(Bundle::open(folder / "None.app").has_value());
    // An array is valid JSON but has no keys, so text that parses is not enough to open a bundle.
    ASSERT_TRUE(writeFileAtomically(folder / "Bad.app/Contents/Info.json", "[]").has_value());
    EXPECT_FALSE(Bundle::open(folder / "Bad.app").has_value());
    EXPECT_FALSE(Bundle::containingExecutable("/usr/bin/true").has_value());
}

} // namespace
} // namespace core
