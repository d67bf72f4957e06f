/*
 * Decides between light and dark from two sources, asked in order. The GNOME setting counts when
 * it can be read and holds something other than "default"; otherwise GTK's own settings decide.
 * Nothing is cached, so each call sees the current settings.
 */
#include "platform/desktop/gtk/DesktopAppearance.h"

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <optional>
#include <string>

namespace desktop {
namespace {

constexpr const char* interfaceSchema = "org.gnome.desktop.interface";

// The colour-scheme key ("prefer-dark", "prefer-light", "default"), absent where the schema
// or the key is not installed; g_settings_new would abort on a missing schema.
std::optional<std::string> colourScheme() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) {
        return std::nullopt;
    }
    // TRUE also searches the parent sources, so a schema found in any of the data directories
    // counts.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, interfaceSchema, TRUE);
    if (!schema) {
        return std::nullopt;
    }
    const bool hasKey = g_settings_schema_has_key(schema, "color-scheme");
    g_settings_schema_unref(schema);
    if (!hasKey) {
        return std::nullopt;
    }
    GSettings* settings = g_settings_new(interfaceSchema);
    gchar* scheme = g_settings_get_string(settings, "color-scheme");
    std::string value = scheme ? scheme : "";
    g_free(scheme);
    g_object_unref(settings);
    return value;
}

bool themeIsDark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) {
        return false;
    }
    gchar* theme = nullptr;
    gboolean preferDark = FALSE;
    g_object_get(settings, "gtk-theme-name", &theme, "gtk-application-prefer-dark-theme",
                 &preferDark, nullptr);
    std::string name = theme ? theme : "";
    g_free(theme);
    for (char& character : name) {
        character = char(g_ascii_tolower(character));
    }
    // "Adwaita-dark" becomes "adwaita-dark" and matches. The preference flag is enough by itself,
    // whatever the theme is called.
    return preferDark || name.find("dark") != std::string::npos;
}

} // namespace

DesktopStyle desktopStyle() {
    // "prefer-light" gives light without a look at the theme, and so does any value other than
    // "prefer-dark" and "default".
    if (const auto scheme = colourScheme(); scheme && *scheme != "default") {
        return *scheme == "prefer-dark" ? DesktopStyle::dark : DesktopStyle::light;
    }
    return themeIsDark() ? DesktopStyle::dark : DesktopStyle::light;
}

} // namespace desktop
