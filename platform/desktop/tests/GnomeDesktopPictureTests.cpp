// GNOME's desktop picture through GSettings, on the in-memory settings backend.
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/DesktopPictureReader.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

const Screen screen = testing::makeScreen("DUMMY0", core::Rect(0, 0, 1920, 1080));

// Writes GNOME's settings and reads them back through a DesktopPictureReader. The memory backend
// is shared within the process, which is how a value set here reaches the reader.
class GnomeDesktopPicture : public ::testing::Test {
protected:
    // GIO chooses its backend once, at first use, so this must come before any settings object is
    // made; otherwise the tests would change the user's real desktop.
    static void SetUpTestSuite() { g_setenv("GSETTINGS_BACKEND", "memory", TRUE); }

    static bool schemaInstalled(const char* id) {
        // Null when no compiled schemas are found at all, which counts as not installed.
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
        if (schema) {
            g_settings_schema_unref(schema);
        }
        return schema != nullptr;
    }

    static void setString(const char* schema, const char* key, const char* value) {
        GSettings* settings = g_settings_new(schema);
        g_settings_set_string(settings, key, value);
        g_object_unref(settings);
    }

    // g_settings_new aborts the whole process on an unknown schema. Skipping here keeps the test
    // body, and with it setString, from running.
    void SetUp() override {
        if (!schemaInstalled("org.gnome.desktop.background") ||
            !schemaInstalled("org.gnome.desktop.interface")) {
            GTEST_SKIP() << "GNOME's settings schemas are not installed";
        }
    }

    // Declared before reader, whose initialiser already uses it.
    core::testing::TemporaryFolder folder;
    DesktopPictureReader reader{DesktopFamily::gnome,
                                DesktopPictureRecord(folder / "pictures.json")};
};

TEST_F(GnomeDesktopPicture, ReadsThePictureOfTheLightStyle) {
    setString("org.gnome.desktop.background", "picture-uri",
              "file:///usr/share/backgrounds/Kelvane-Mac-16x9.png");
    EXPECT_EQ(reader.currentPicture(screen),
              std::filesystem::path("/usr/share/backgrounds/Kelvane-Mac-16x9.png"));
}

TEST_F(GnomeDesktopPicture, ReadsTheDarkPictureWhileTheDarkStyleIsChosen) {
    setString("org.gnome.desktop.background", "picture-uri", "file:///pictures/light.png");
    // The escaped space has to be decoded: "dark%20one.png" is the file "dark one.png".
    setString("org.gnome.desktop.background", "picture-uri-dark",
              "file:///pictures/dark%20one.png");
    setString("org.gnome.desktop.interface", "color-scheme", "prefer-dark");
    EXPECT_EQ(reader.currentPicture(screen), std::filesystem::path("/pictures/dark one.png"));

    // The dark style is still chosen, but an empty dark picture gives way to the light one.
    setString("org.gnome.desktop.background", "picture-uri-dark", "");
    EXPECT_EQ(reader.currentPicture(screen), std::filesystem::path("/pictures/light.png"));
}

TEST_F(GnomeDesktopPicture, NoPictureOrANonFileUriReadsAsNone) {
    // Nothing set, a well-formed address that is not a local file, and text that is no URI.
    for (const char* uri : {"", "https://example.org/a.png", "not a uri"}) {
        setString("org.gnome.desktop.background", "picture-uri", uri);
        EXPECT_EQ(reader.currentPicture(screen), std::nullopt) << uri;
    }
}

} // namespace
} // namespace desktop
