// The page's own files as the web view requests them on the application's URI scheme:
// only regular files below the page folder, with their MIME types and the page's content
// security policy.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tockwell {

inline constexpr const char* pageScheme = "tockwell";
inline constexpr const char* pageHost = "app";
inline constexpr const char* pageStartUri = "tockwell://app/index.html";

// Everything from the application itself; inline scripts and styles; the web-font host's
// style sheets and font files (the page falls back to local fonts without network); images
// also as data URLs.
inline constexpr const char* pageContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'unsafe-inline'; "
    "style-src 'self' 'unsafe-inline' https://fonts.googleapis.com; "
    "font-src 'self' https://fonts.gstatic.com; img-src 'self' data:; media-src 'self'";

struct PageAsset {
    std::filesystem::path file;
    std::string mimeType;
};

// requestPath is the URI's path, still percent-encoded; "/" means "index.html". Fails for
// "..", encoded NUL bytes, folders, missing files and anything whose real location
// (symbolic links followed) lies outside pageFolder.
std::expected<PageAsset, core::Error> resolvePageAsset(const std::filesystem::path& pageFolder,
                                                       std::string_view requestPath);

// By extension: html, css, js, json, svg, png, woff2, woff, ttf; anything else is
// application/octet-stream.
std::string mimeTypeFor(const std::filesystem::path& file);

} // namespace tockwell
