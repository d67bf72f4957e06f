/*
 * Converts between paths and file URLs through GLib, copying each string GLib allocates into a C++
 * object before freeing it.
 */
#include "platform/core/FileUrl.h"

#include <glib.h>

namespace core {

std::string fileUrl(const std::filesystem::path& absolute) {
    gchar* url = g_filename_to_uri(absolute.c_str(), nullptr, nullptr);
    if (!url) {
        return {};
    }
    std::string text(url);
    g_free(url);
    return text;
}

std::optional<std::filesystem::path> pathFromFileUrl(const std::string& url) {
    gchar* host = nullptr;
    gchar* filename = g_filename_from_uri(url.c_str(), &host, nullptr);
    // "file://otherhost/..." names a file on another computer, not the local path.
    const bool local = host == nullptr || g_strcmp0(host, "localhost") == 0;
    g_free(host);
    if (!filename || !local) {
        // A URL with a foreign host still yields a filename, which must be freed here; g_free
        // ignores null.
        g_free(filename);
        return std::nullopt;
    }
    std::filesystem::path path(filename);
    g_free(filename);
    return path;
}

} // namespace core
