/*
 * Maps a request path to a file on disk and its MIME type. resolvePageAsset decodes the path,
 * splits it into segments, follows symbolic links and then compares the real location with the
 * page folder. The order matters: decoding first exposes an encoded ".." or slash to the segment
 * check, and the containment check needs both paths in canonical form. The first step that fails
 * ends the request with an error.
 */
#include "tockwell/native/PageAssets.h"

#include <array>
#include <optional>
#include <utility>

namespace tockwell {
namespace {

std::optional<int> hexDigit(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return std::nullopt;
}

// Decodes exactly once: "%2e" becomes "." (2 * 16 + 14 = 46), while "%252e" becomes the literal
// text "%2e".
std::expected<std::string, core::Error> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '%') {
            decoded += text[index];
            continue;
        }
        const auto high = index + 1 < text.size() ? hexDigit(text[index + 1]) : std::nullopt;
        const auto low = index + 2 < text.size() ? hexDigit(text[index + 2]) : std::nullopt;
        // Also catches an escape cut off by the end of the text, such as "%2". A decoded NUL would
        // end the path early in system calls.
        if (!high || !low || (*high == 0 && *low == 0)) {
            return core::failure("bad percent escape in " + std::string(text));
        }
        decoded += static_cast<char>(*high * 16 + *low);
        // The loop's own increment takes the third character of the escape.
        index += 2;
    }
    return decoded;
}

// The path's segments below the folder; "." and empty segments are dropped.
std::expected<std::filesystem::path, core::Error> relativePath(const std::string& path) {
    if (path.size() > 1 && path.back() == '/') {
        return core::failure("folder requested: " + path);
    }
    std::filesystem::path relative;
    std::size_t start = 0;
    // "/css//a.css" splits into an empty segment, "css", another empty one and "a.css", giving
    // "css/a.css". The last segment ends at path.size(), so start moves past it and the loop ends.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            return core::failure("parent folder in " + path);
        }
        if (!segment.empty() && segment != ".") {
            // A segment never contains a slash, so it can't be an absolute path, which operator/=
            // would let replace everything before it.
            relative /= segment;
        }
        start = end + 1;
    }
    // Holds for "/", "/." and an empty path.
    if (relative.empty()) {
        return std::filesystem::path("index.html");
    }
    return relative;
}

// Compares whole components, not characters: /srv/page2/a.js is not within /srv/page, though the
// text begins the same. The folder itself doesn't count as within.
bool liesWithin(const std::filesystem::path& candidate, const std::filesystem::path& folder) {
    auto [folderEnd, candidateEnd] =
        std::mismatch(folder.begin(), folder.end(), candidate.begin(), candidate.end());
    return folderEnd == folder.end() && candidateEnd != candidate.end();
}

} // namespace

std::expected<PageAsset, core::Error> resolvePageAsset(const std::filesystem::path& pageFolder,
                                                       std::string_view requestPath) {
    auto decoded = percentDecoded(requestPath);
    if (!decoded) {
        return std::unexpected(decoded.error());
    }
    auto relative = relativePath(*decoded);
    if (!relative) {
        return std::unexpected(relative.error());
    }
    std::error_code error;
    const auto folder = std::filesystem::canonical(pageFolder, error);
    if (error) {
        return core::failure("no page folder at " + pageFolder.string());
    }
    const auto file = std::filesystem::canonical(folder / *relative, error);
    if (error || !liesWithin(file, folder) || !std::filesystem::is_regular_file(file, error)) {
        return core::failure("no page file " + relative->string());
    }
    // The type follows the resolved file, so for a symbolic link the target's extension counts.
    return PageAsset{file, mimeTypeFor(file)};
}

std::string mimeTypeFor(const std::filesystem::path& file) {
    static constexpr std::array<std::pair<const char*, const char*>, 9> types{{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".ttf", "font/ttf"},
    }};
    // Only the last extension counts, and case matters: "app.min.js" gives ".js", while
    // "page.HTML" falls through to application/octet-stream.
    const std::string extension = file.extension().string();
    for (const auto& [suffix, type] : types) {
        if (extension == suffix) {
            return type;
        }
    }
    return "application/octet-stream";
}

} // namespace tockwell
