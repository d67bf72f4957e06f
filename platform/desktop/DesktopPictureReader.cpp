/*
 * Finds the picture file the desktop shows by asking the source that fits the desktop's family:
 * GSettings, xfconf or the program's own record. The family is fixed at construction, and only
 * Xfce gets an xfconf reader, so the branches of currentPicture rely on that pairing. A source
 * that has no answer gives an absent path, not an error.
 */
#include "platform/desktop/DesktopPictureReader.h"

#include "platform/core/Log.h"
#include "platform/desktop/FileUri.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>
#include <ranges>

namespace desktop {
namespace {

constexpr const char* gnomeBackgroundSchema = "org.gnome.desktop.background";
constexpr const char* gnomeInterfaceSchema = "org.gnome.desktop.interface";

// GSettings aborts on a schema that is not installed or a key it lacks (older desktops lack
// the dark picture), so both are looked up first.
std::optional<std::string> stringSetting(const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (!schema) {
        return std::nullopt;
    }
    // The key is tested before the schema's reference is dropped, since that reference may be the
    // last one.
    const bool hasKey = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    if (!hasKey) {
        return std::nullopt;
    }
    GSettings* settings = g_settings_new(schemaId);
    gchar* value = g_settings_get_string(settings, key);
    std::string text = value ? value : "";
    g_free(value);
    g_object_unref(settings);
    return text;
}

// Compares whole parts, case included: "ubuntu:GNOME" gives "ubuntu" and "GNOME", while "gnome"
// alone matches nothing.
bool listNames(std::string_view list, std::initializer_list<std::string_view> names) {
    for (const auto part : std::views::split(list, ':')) {
        const std::string_view name(part.begin(), part.end());
        for (std::string_view wanted : names) {
            if (name == wanted) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Xfce is tested first, so it wins in a list that names both families. An empty or unknown list
// ends as plainX11.
DesktopFamily desktopFamily(std::string_view currentDesktop) {
    if (listNames(currentDesktop, {"XFCE"})) {
        return DesktopFamily::xfce;
    }
    if (listNames(currentDesktop, {"GNOME", "Unity", "Budgie", "Pantheon", "ubuntu"})) {
        return DesktopFamily::gnome;
    }
    return DesktopFamily::plainX11;
}

DesktopPictureReader::DesktopPictureReader(DesktopFamily desktop, DesktopPictureRecord ownRecord)
    : family(desktop), record(std::move(ownRecord)),
      xfconf(desktop == DesktopFamily::xfce ? std::make_unique<XfconfPictures>() : nullptr) {}

// Only xfconf reports changes; for the other families the handler is dropped and never called.
void DesktopPictureReader::setChangedHandler(std::function<void()> handler) {
    if (xfconf) {
        xfconf->setChangedHandler(std::move(handler));
    }
}

std::optional<std::filesystem::path>
DesktopPictureReader::currentPicture(const Screen& screen) const {
    switch (family) {
    case DesktopFamily::gnome:
        return gnomePicture();
    case DesktopFamily::xfce:
        return xfconf->picture(screen.legacyKey);
    case DesktopFamily::plainX11:
        return record.picture(screen);
    }
    return std::nullopt;
}

// GNOME shows its dark picture while the dark style is chosen and one is set.
std::optional<std::filesystem::path> DesktopPictureReader::gnomePicture() const {
    // An absent setting compares unequal to the text, so a desktop without the key counts as
    // light.
    const bool dark = stringSetting(gnomeInterfaceSchema, "color-scheme") == "prefer-dark";
    if (dark) {
        // A dark picture that gives no path falls through to the ordinary one below.
        if (auto picture = pathFromUri(
                stringSetting(gnomeBackgroundSchema, "picture-uri-dark").value_or(""))) {
            return picture;
        }
    }
    return pathFromUri(stringSetting(gnomeBackgroundSchema, "picture-uri").value_or(""));
}

std::optional<core::Size>
DesktopPictureReader::imageSize(const std::filesystem::path& picture) const {
    int width = 0;
    int height = 0;
    // This reads the size without decoding the whole picture. The format it returns belongs to
    // gdk-pixbuf and must not be freed.
    if (!gdk_pixbuf_get_file_info(picture.c_str(), &width, &height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return core::Size{double(width), double(height)};
}

} // namespace desktop
