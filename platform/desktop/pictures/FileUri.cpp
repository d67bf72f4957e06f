/*
 * Converts between paths and the text desktops store for them, leaving the escaping to GLib. The
 * strings GLib returns are copied and then freed with g_free.
 */
#include "platform/desktop/pictures/FileUri.h"

#include <glib.h>

namespace desktop {

std::optional<std::filesystem::path> pathFromUri(const std::string& uri) {
    if (uri.empty()) {
        return std::nullopt;
    }
    // Taken byte for byte, without decoding: a "%20" in a plain path stays as it is.
    if (uri.front() == '/') {
        return std::filesystem::path(uri);
    }
    gchar* filename = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
    if (!filename) {
        return std::nullopt;
    }
    std::filesystem::path path(filename);
    g_free(filename);
    return path;
}

std::expected<std::string, core::Error> fileUriFromPath(const std::filesystem::path& path) {
    const std::string& text = path.native();
    // c_str ends at the first NUL, so without this check the path would be cut short silently and
    // name another file.
    if (text.find('\0') != std::string::npos) {
        return core::failure("a path cannot hold a NUL byte");
    }
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(text.c_str(), nullptr, &error);
    if (!uri) {
        // Copied first, as g_error_free releases the message too.
        const std::string message = error->message;
        g_error_free(error);
        return core::failure(message);
    }
    std::string result = uri;
    g_free(uri);
    return result;
}

} // namespace desktop
