// GNOME's desktop picture through GSettings and the installed schemas, on the in-memory
// settings backend: reading it, and setting it with its options.
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/pictures/DesktopPictureReader.h"
#include "platform/desktop/pictures/GnomeBackground.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

// GNOME keeps one picture for all screens, so this screen only fills the parameter and does not
// select a setting.
const Screen screen = testing::makeScreen("DUMMY0", core::Rect(0, 0, 1920, 1080));

// The helpers and the code under test open separate GSettings objects on the same default backend,
// so what one writes the other reads. That backend outlives a single test, which is why SetUp has
// to put the keys back.
class GnomeDesktopPicture : public ::testing::Test {
protected:
    // In memory, unless the run asks for GLib's keyfile backend (in a folder of its own).
    static void SetUpTestSuite() {
        // GSettings chooses its backend once, on first use, so the variable must be set before any
        // settings object exists. Otherwise the tests could change the real desktop of whoever
        // runs them.
        if (!usesKeyfile()) {
            g_setenv("GSETTINGS_BACKEND", "memory", TRUE);
        }
    }
    // g_strcmp0 accepts the null that g_getenv returns for an unset variable.
    static bool usesKeyfile() { return g_strcmp0(g_getenv("GSETTINGS_BACKEND"), "keyfile") == 0; }

    // g_settings_new aborts the whole program when a schema is missing, so the schema is looked up
    // first, where absence is only a null result.
    static bool schemaInstalled(const char* id) {
        // The default source is null when no schemas are installed at all; it is borrowed and not
        // released here, unlike the schema found in it.
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
        if (schema) {
            g_settings_schema_unref(schema);
        }
        return schema != nullptr;
    }

    static std::string getString(const char* schema, const char* key) {
        GSettings* settings = g_settings_new(schema);
        gchar* value = g_settings_get_string(settings, key);
        // Copied before the release, because g_settings_get_string hands over a string that the
        // caller must free.
        std::string text = value;
        g_free(value);
        g_object_unref(settings);
        return text;
    }

    static void setString(const char* schema, const char* key, const char* value) {
        GSettings* settings = g_settings_new(schema);
        g_settings_set_string(settings, key, value);
        g_object_unref(settings);
    }

    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so the bodies can open both
        // schemas without checking.
        if (!schemaInstalled("org.gnome.desktop.background") ||
            !schemaInstalled("org.gnome.desktop.interface")) {
            GTEST_SKIP() << "GNOME's settings schemas are not installed";
        }
        // A keyfile keeps what an earlier test or run wrote.
        GSettings* background = g_settings_new("org.gnome.desktop.background");
        for (const char* key :
             {"picture-uri", "picture-uri-dark", "picture-options", "primary-color"}) {
            // Reset returns the key to its schema default, which is not necessarily an empty
            // string.
            g_settings_reset(background, key);
        }
        g_object_unref(background);
        // The light style is the starting point; a prefer-dark left by an earlier test would make
        // the reader choose the other URI.
        setString("org.gnome.desktop.interface", "color-scheme", "default");
    }

    // Must stay declared before the reader, whose initialiser uses the folder's path.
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
    // The escape %20 must come back as a space in the path.
    setString("org.gnome.desktop.background", "picture-uri-dark",
              "file:///pictures/dark%20one.png");
    setString("org.gnome.desktop.interface", "color-scheme", "prefer-dark");
    EXPECT_EQ(reader.currentPicture(screen), std::filesystem::path("/pictures/dark one.png"));

    // An empty dark URI does not mean no picture: the reader falls back to the light one even
    // though the dark style is still chosen.
    setString("org.gnome.desktop.background", "picture-uri-dark", "");
    EXPECT_EQ(reader.currentPicture(screen), std::filesystem::path("/pictures/light.png"));
}

TEST_F(GnomeDesktopPicture, NoPictureOrANonFileUriReadsAsNone) {
    // An empty value, a remote address and text without a scheme all lack a local path; none may
    // be passed on as if it were one.
    for (const char* uri : {"", "https://example.org/a.png", "not a uri"}) {
        setString("org.gnome.desktop.background", "picture-uri", uri);
        EXPECT_EQ(reader.currentPicture(screen), std::nullopt) << uri;
    }
}

TEST_F(GnomeDesktopPicture, SetsOnePictureForBothStylesWithItsOptions) {
    GnomeBackground background;
    // A colour set beforehand makes it visible if setPicture writes a fill that the options do not
    // contain.
    setString("org.gnome.desktop.background", "primary-color", "#102030");
    const DesktopPictureOptions fitted{ImageScaling::proportionallyUpOrDown, false, std::nullopt};
    ASSERT_TRUE(background.setPicture(screen, "/pictures/Kelvane-Mac-16x9.png", fitted));
    EXPECT_EQ(getString("org.gnome.desktop.background", "picture-uri"),
              "file:///pictures/Kelvane-Mac-16x9.png");
    // Both keys get the same URI, so switching between light and dark later does not bring back an
    // older picture.
    EXPECT_EQ(getString("org.gnome.desktop.background", "picture-uri-dark"),
              "file:///pictures/Kelvane-Mac-16x9.png");
    EXPECT_EQ(getString("org.gnome.desktop.background", "picture-options"), "scaled");
    EXPECT_EQ(getString("org.gnome.desktop.background", "primary-color"), "#102030")
        << "no fill colour given, the desktop's stays";
    EXPECT_EQ(background.sharing(), PictureSharing::oneForAllScreens);
    if (usesKeyfile()) {
        const auto keyfile =
            std::filesystem::path(g_get_user_config_dir()) / "glib-2.0/settings/keyfile";
        // The keyfile stores values as GVariant text, hence the single quotes. An unreadable file
        // becomes an empty string, in which nothing is found, so the check fails without throwing.
        EXPECT_NE(core::readFile(keyfile, 65536)
                      .value_or("")
                      .find("picture-uri='file:///pictures/Kelvane-Mac-16x9.png'"),
                  std::string::npos);
    }
}

TEST_F(GnomeDesktopPicture, GivesBackWhatItShowsAndHow) {
    GnomeBackground background;
    setString("org.gnome.desktop.interface", "color-scheme", "default");
    // The fill is opaque because primary-color has no room for alpha; a translucent colour would
    // not compare equal after the round trip.
    const DesktopPictureOptions covering{ImageScaling::proportionallyUpOrDown, true,
                                         FillColour{1, 0, 0, 1}};
    ASSERT_TRUE(background.setPicture(screen, "/pictures/a b.jpg", covering));
    EXPECT_EQ(getString("org.gnome.desktop.background", "picture-options"), "zoom");
    EXPECT_EQ(getString("org.gnome.desktop.background", "primary-color"), "#ff0000");
    // The setting is rebuilt from the keys alone: zoom becomes scaling with clipping, #ff0000 the
    // fill, and the space in the name survives the URI.
    EXPECT_EQ(background.currentSetting(screen),
              (DesktopPictureSetting{"/pictures/a b.jpg", covering}));

    // With the light style chosen, an empty picture-uri means nothing is shown, although the dark
    // URI, style and colour are still set.
    setString("org.gnome.desktop.background", "picture-uri", "");
    EXPECT_EQ(background.currentSetting(screen), std::nullopt);
}

// A relative path cannot be made into a file URI, so the call fails and the picture set before
// stays in place.
TEST_F(GnomeDesktopPicture, ARelativePictureIsRefused) {
    GnomeBackground background;
    setString("org.gnome.desktop.background", "picture-uri", "file:///pictures/kept.png");
    EXPECT_FALSE(background.setPicture(screen, "pictures/a.png", {}));
    EXPECT_EQ(getString("org.gnome.desktop.background", "picture-uri"),
              "file:///pictures/kept.png");
}

} // namespace
} // namespace desktop
