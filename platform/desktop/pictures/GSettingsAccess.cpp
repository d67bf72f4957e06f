/*
 * Reads and writes single GSettings strings by schema and key. GLib ends the program when a schema
 * or key that is not installed is used, so both accessors ask hasSetting before they create a
 * GSettings object.
 */
#include "platform/desktop/pictures/GSettingsAccess.h"

#include <gio/gio.h>

namespace desktop {

bool hasSetting(const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // The default source is null when no schemas are installed at all. TRUE extends the search to
    // the parent sources.
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (!schema) {
        return false;
    }
    const bool found = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    return found;
}

std::optional<std::string> stringSetting(const char* schemaId, const char* key) {
    if (!hasSetting(schemaId, key)) {
        return std::nullopt;
    }
    GSettings* settings = g_settings_new(schemaId);
    gchar* value = g_settings_get_string(settings, key);
    std::string text = value ? value : "";
    g_free(value);
    g_object_unref(settings);
    return text;
}

std::expected<void, core::Error> setStringSetting(const char* schemaId, const char* key,
                                                  const std::string& value) {
    if (!hasSetting(schemaId, key)) {
        return core::failure(std::string("the setting ") + schemaId + " " + key +
                             " is not installed");
    }
    GSettings* settings = g_settings_new(schemaId);
    // False when the key is not writable, for instance when an administrator has locked it.
    const bool written = g_settings_set_string(settings, key, value.c_str());
    // Writes are handed over asynchronously; this waits for them, so that a program ending soon
    // afterwards does not lose the change.
    g_settings_sync();
    g_object_unref(settings);
    if (!written) {
        return core::failure(std::string("the setting ") + schemaId + " " + key +
                             " cannot be changed");
    }
    return {};
}

} // namespace desktop
