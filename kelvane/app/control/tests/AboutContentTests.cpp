#include "kelvane/app/control/AboutContent.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class AboutContentTest : public ::testing::Test {
protected:
    // The language is global state, so it is set before each test and put back afterwards;
    // otherwise the German test would affect later ones.
    AboutContentTest() { KelvaneLanguage::set(Language::english); }
    ~AboutContentTest() override { KelvaneLanguage::set(Language::english); }

    std::expected<core::Bundle, core::Error> bundle(const std::string& info) {
        EXPECT_TRUE(core::writeFileAtomically(folder / "Kelvane.app/Contents/Info.json", info));
        return core::Bundle::open(folder / "Kelvane.app");
    }
    void writeLicense(const std::string& text) {
        EXPECT_TRUE(
            core::writeFileAtomically(folder / "Kelvane.app/Contents/Resources/LICENSE", text));
    }

    core::testing::TemporaryFolder folder;
};

TEST_F(AboutContentTest, ShowsVersionCopyrightAndLicence) {
    writeLicense("MIT License\n\nCopyright (c) 2026\n");
    const AboutContent content = aboutContent(bundle(
        R"({"CFBundleShortVersionString": "1.2.0", "NSHumanReadableCopyright": "© 2026 K."})"));
    EXPECT_EQ(content.title, "Kelvane 1.2.0");
    EXPECT_EQ(content.copyright, "© 2026 K.");
    EXPECT_EQ(content.licenseText, "MIT License\n\nCopyright (c) 2026\n");
    EXPECT_EQ(content.licenseAccessibleName, "MIT License text");
}

TEST_F(AboutContentTest, WithoutAVersionTheTitleKeepsItsBlankAndAMissingLicenceIsSaidSo) {
    // The version is a number instead of a string and no licence was written, so both fallbacks
    // show in one pass.
    const AboutContent content = aboutContent(bundle(R"({"CFBundleShortVersionString": 3})"));
    EXPECT_EQ(content.title, "Kelvane ");
    EXPECT_EQ(content.copyright, "");
    EXPECT_EQ(content.licenseText, "The license file could not be loaded.");
}

TEST_F(AboutContentTest, ALicenceThatIsNotUtf8CountsAsUnreadableInGermanToo) {
    KelvaneLanguage::set(Language::german);
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the file exists and can be read but its
    // text is refused.
    writeLicense("Lizenz \xff\xfe");
    const AboutContent content = aboutContent(bundle("{}"));
    EXPECT_EQ(content.licenseText, "Die Lizenzdatei konnte nicht geladen werden.");
    EXPECT_EQ(content.licenseAccessibleName, "MIT-Lizenztext");
    // Even without a bundle there is a title, the same one as without a version.
    EXPECT_EQ(aboutContent(core::failure("no bundle")).title, "Kelvane ");
}

} // namespace
} // namespace kelvane
