/*
 * Maps a monitor's picture, style and colour to xfconf properties kept per workspace. Reading
 * looks at workspace 0 alone, while writing first lists the monitor's properties to learn which
 * workspaces exist and then sets each in turn. A write stops at the first failure, and workspaces
 * already done keep the new picture.
 */
#include "platform/desktop/pictures/XfceBackdrop.h"

#include "platform/core/FileUrl.h"
#include "platform/desktop/pictures/DesktopPictureStyles.h"
#include "platform/desktop/pictures/XfconfAccess.h"

#include <array>
#include <charconv>
#include <set>

namespace desktop {
namespace {

std::string monitorFolder(const Screen& screen) {
    return "/backdrop/screen0/monitor" + screen.legacyKey;
}

std::string workspaceFolder(const Screen& screen, int workspace) {
    return monitorFolder(screen) + "/workspace" + std::to_string(workspace);
}

// "…/monitorX/workspace3/last-image" → 3.
std::optional<int> workspaceNumber(std::string_view property, std::string_view folder) {
    constexpr std::string_view marker = "/workspace";
    // The marker must follow the folder directly, so "monitorHDMI-1" does not match properties of
    // "monitorHDMI-10", where a "0" comes next.
    if (!property.starts_with(folder) || !property.substr(folder.size()).starts_with(marker)) {
        return std::nullopt;
    }
    const std::string_view rest = property.substr(folder.size() + marker.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The digits must end the text or be followed by a slash: "workspace3/last-image" gives 3,
    // "workspace3x" gives nothing.
    if (error != std::errc() || end == rest.data() ||
        (end != rest.data() + rest.size() && *end != '/')) {
        return std::nullopt;
    }
    return number;
}

std::set<int> workspaces(const Screen& screen) {
    // Starting from 0 gives a monitor without any properties one workspace to write. The set also
    // folds the several properties of a workspace into one number.
    std::set<int> numbers{0};
    const std::string folder = monitorFolder(screen);
    for (const std::string& property : xfconfProperties(folder)) {
        if (const auto number = workspaceNumber(property, folder)) {
            numbers.insert(*number);
        }
    }
    return numbers;
}

// to_chars writes a decimal point whatever the locale, in the shortest form that reads back as the
// same value, such as "0.5". That form of a double fits into 32 characters.
std::string number(double value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::optional<FillColour> colourOf(const Screen& screen) {
    const auto printed = xfconfValue(workspaceFolder(screen, 0) + "/rgba1");
    const auto parts = xfconfNumbers(printed.value_or(""));
    // A missing property arrives here as an empty list, so it and an array of another length both
    // count as no colour.
    if (parts.size() != 4) {
        return std::nullopt;
    }
    return FillColour{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<int> styleOf(const Screen& screen) {
    const auto printed = xfconfValue(workspaceFolder(screen, 0) + "/image-style");
    int style = 0;
    // Text that does not begin with an integer counts as no style, just like a missing property.
    if (!printed || std::from_chars(printed->data(), printed->data() + printed->size(), style).ec !=
                        std::errc()) {
        return std::nullopt;
    }
    return style;
}

std::expected<void, core::Error> setWorkspace(const std::string& folder,
                                              const std::filesystem::path& picture,
                                              const DesktopPictureOptions& options) {
    if (auto set = setXfconf(folder + "/last-image", {{"string", picture.string()}}); !set) {
        return set;
    }
    // Both options go into one style number, so either being given rewrites it; with neither, the
    // workspace keeps its style.
    if (options.scaling || options.allowClipping) {
        const int style = xfceImageStyle(pictureFit(options));
        if (auto set = setXfconf(folder + "/image-style", {{"int", std::to_string(style)}}); !set) {
            return set;
        }
    }
    if (const auto& fill = options.fill) {
        // Four values make setXfconf write an array, the form that colourOf reads back.
        return setXfconf(folder + "/rgba1", {{"double", number(fill->red)},
                                             {"double", number(fill->green)},
                                             {"double", number(fill->blue)},
                                             {"double", number(fill->alpha)}});
    }
    return {};
}

} // namespace

std::optional<std::filesystem::path> xfceCurrentPicture(const Screen& screen) {
    const auto value = xfconfValue(workspaceFolder(screen, 0) + "/last-image");
    if (!value || value->empty()) {
        return std::nullopt;
    }
    // Older versions kept a URI here.
    if (value->front() != '/') {
        return core::pathFromFileUrl(*value);
    }
    return std::filesystem::path(*value);
}

std::optional<DesktopPictureSetting> XfceBackdrop::currentSetting(const Screen& screen) {
    const auto picture = xfceCurrentPicture(screen);
    if (!picture) {
        return std::nullopt;
    }
    return DesktopPictureSetting{*picture, optionsFromXfce(styleOf(screen), colourOf(screen))};
}

std::expected<void, core::Error> XfceBackdrop::setPicture(const Screen& screen,
                                                          const std::filesystem::path& picture,
                                                          const DesktopPictureOptions& options) {
    // xfceCurrentPicture takes a value without a leading slash for a URI, so a relative path would
    // not read back as the picture written.
    if (!picture.is_absolute()) {
        return core::failure("the picture " + picture.string() + " has no absolute path");
    }
    for (const int workspace : workspaces(screen)) {
        if (auto set = setWorkspace(workspaceFolder(screen, workspace), picture, options); !set) {
            return set;
        }
    }
    return {};
}

} // namespace desktop
