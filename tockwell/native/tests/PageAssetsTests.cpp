/*
 * Checks which file a request path leads to inside a page folder, which requests are refused, and
 * which MIME type a file name gets. The fixture builds a new temporary tree for each of its tests,
 * with plain files, a link that stays inside the page folder and links that lead out of it. The
 * MIME test needs no files.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/native/PageAssets.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tockwell {
namespace {

namespace fs = std::filesystem;

class PageAssetsTest : public ::testing::Test {
protected:
    PageAssetsTest() {
        // The folders come first because std::ofstream does not create missing parents, and write
        // would not report the failure.
        fs::create_directories(page / "js");
        fs::create_directories(page / "fonts");
        write(page / "index.html");
        write(page / "js/app.js");
        write(page / "fonts/clock face.woff2");
        // This file lies beside the page folder. Of the links below, escape.html reaches it
        // directly and up reaches it through its folder, while alias.js has its target inside the
        // page.
        write(folder / "secret.txt");
        fs::create_symlink(folder / "secret.txt", page / "escape.html");
        fs::create_symlink(page / "js/app.js", page / "alias.js");
        fs::create_directory_symlink(folder.path(), page / "up");
    }

    static void write(const fs::path& file) { std::ofstream(file) << "content"; }

    // Must stay declared before page, whose initialiser uses it; members are initialised in
    // declaration order.
    core::testing::TemporaryFolder folder;
    fs::path page = folder / "page";
};

TEST_F(PageAssetsTest, ServesFilesBelowThePageFolder) {
    // Covers the default document, dropped "." and empty segments, percent-decoding and a link
    // resolved to its target.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/", "index.html"},
        {"", "index.html"},
        {"/index.html", "index.html"},
        {"/./js//app.js", "js/app.js"},
        {"/fonts/clock%20face.woff2", "fonts/clock face.woff2"},
        {"/alias.js", "js/app.js"},
    };
    for (const auto& [request, file] : cases) {
        auto asset = resolvePageAsset(page, request);
        ASSERT_TRUE(asset) << request << ": " << asset.error().message;
        // Both sides must be canonical, since the temporary folder's own path may run through a
        // link.
        EXPECT_EQ(asset->file, fs::canonical(page / file)) << request;
    }
}

TEST_F(PageAssetsTest, RefusesEverythingElse) {
    // The refusals are climbs out of the folder, plain or percent-encoded, links leading out, a
    // folder, a missing file, an encoded NUL, malformed escapes and a file name with a trailing
    // slash.
    for (const std::string request :
         {"/../secret.txt", "/js/../../secret.txt", "/%2e%2e/secret.txt",
          "/js/%2E%2E/../secret.txt", "/escape.html", "/up/secret.txt", "/js", "/missing.html",
          "/index.html%00.png", "/bad%zzescape", "/trailing%2", "/js/app.js/"}) {
        EXPECT_FALSE(resolvePageAsset(page, request)) << request;
    }
    EXPECT_FALSE(resolvePageAsset(folder / "no-page", "/index.html"));
}

TEST_F(PageAssetsTest, AbsolutePathsStayInsideThePageFolder) {
    write(page / "etc-passwd");
    fs::create_directories(page / "etc");
    write(page / "etc/passwd");
    // Without its first slash this is still an absolute path, and joining an absolute path with
    // std::filesystem's "/" discards the left side. The result must be the page's own etc/passwd.
    auto asset = resolvePageAsset(page, "//etc/passwd");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->file, fs::canonical(page / "etc/passwd"));
}

TEST(PageMimeTypes, ByExtension) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"index.html", "text/html; charset=utf-8"},
        {"style.css", "text/css; charset=utf-8"},
        {"app.js", "text/javascript; charset=utf-8"},
        {"texts.json", "application/json"},
        {"icon.svg", "image/svg+xml"},
        {"icon.png", "image/png"},
        {"font.woff2", "font/woff2"},
        {"font.woff", "font/woff"},
        {"font.ttf", "font/ttf"},
        {"README", "application/octet-stream"},
        {"page.HTML", "application/octet-stream"},
    };
    // The extension is matched case-sensitively, so "page.HTML" gets the same fallback type as a
    // name without an extension.
    for (const auto& [file, type] : cases) {
        EXPECT_EQ(mimeTypeFor(file), type) << file;
    }
}

} // namespace
} // namespace tockwell
