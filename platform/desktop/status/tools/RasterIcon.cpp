// kelvane-icon-raster SVG THEME_FOLDER NAME SIZE...: renders an SVG icon at each size into an
// icon theme's layout (THEME_FOLDER/<size>x<size>/apps/NAME.png) at build time, for menus
// and docks that show only bitmap icons.
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

namespace {

bool renderAt(const char* svg, const std::filesystem::path& theme, const std::string& name,
              int size) {
    const std::filesystem::path folder =
        theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    GError* error = nullptr;
    GdkPixbuf* picture = gdk_pixbuf_new_from_file_at_size(svg, size, size, &error);
    if (picture) {
        const std::string file = (folder / (name + ".png")).string();
        gdk_pixbuf_save(picture, file.c_str(), "png", &error, nullptr);
        g_object_unref(picture);
    }
    if (error) {
        core::logError(std::string(svg) + " at " + std::to_string(size) + ": " + error->message);
        g_error_free(error);
        return false;
    }
    return true;
}

} // namespace

int main(int count, char** arguments) {
    if (count < 5) {
        std::fprintf(stderr, "usage: kelvane-icon-raster SVG THEME_FOLDER NAME SIZE...\n");
        return 2;
    }
    core::setLogProgramName("kelvane-icon-raster");
    for (int index = 4; index < count; ++index) {
        const int size = std::atoi(arguments[index]);
        if (size <= 0 || !renderAt(arguments[1], arguments[2], arguments[3], size)) {
            return 1;
        }
    }
    return 0;
}
