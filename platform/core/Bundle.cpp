/*
 * Opens an application bundle from its folder, from the path of its executable or from the running
 * process, and looks up keys and files in it. The other two routes end in open, which checks the
 * information before it builds the Bundle, so the lookups can rely on a JSON object. A lookup that
 * finds nothing suitable gives an empty optional, not an error.
 */
#include "platform/core/Bundle.h"

#include <system_error>

namespace core {

Bundle::Bundle(std::filesystem::path folder, Json info)
    : root(std::move(folder)), information(std::move(info)) {}

std::expected<Bundle, Error> Bundle::open(const std::filesystem::path& folder) {
    auto info = readJsonFile(folder / "Contents/Info.json");
    if (!info) {
        return std::unexpected(info.error());
    }
    if (!info->is_object()) {
        return failure((folder / "Contents/Info.json").string() + " is not a JSON object");
    }
    return Bundle(folder, std::move(*info));
}

std::expected<Bundle, Error> Bundle::containingExecutable(const std::filesystem::path& executable) {
    // Name.app/Contents/bin/program (or a screen saver's Name.saver/...): three levels up.
    const std::filesystem::path folder = executable.parent_path().parent_path().parent_path();
    // For /x/Name.app/Contents/bin/program the folder is /x/Name.app; the extension is compared
    // with its dot and in lower case.
    if (folder.extension() != ".app" && folder.extension() != ".saver") {
        return failure(executable.string() + " does not lie inside an application bundle");
    }
    return open(folder);
}

std::expected<Bundle, Error> Bundle::main() {
    std::error_code error;
    // The kernel's link names the real binary, so a program started through a symbolic link still
    // finds its bundle.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return failure("cannot find the running program: " + error.message());
    }
    return containingExecutable(executable);
}

std::optional<std::string> Bundle::infoString(const std::string& key) const {
    auto found = information.find(key);
    if (found == information.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<std::filesystem::path> Bundle::resource(const std::string& name,
                                                      const std::string& extension) const {
    // A slash could lead out of the resources folder; refusing a leading dot also rules out "..".
    if (name.empty() || name.find('/') != std::string::npos || name.starts_with('.')) {
        return std::nullopt;
    }
    std::filesystem::path candidate = resourcesFolder() / name;
    if (!extension.empty()) {
        // Appended with += because / would begin a new path component: icon and png give icon.png.
        candidate += "." + extension;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) {
        return std::nullopt;
    }
    return candidate;
}

std::optional<std::filesystem::path> Bundle::executable() const {
    auto name = infoString("CFBundleExecutable");
    // Only the name is checked; the file itself may not exist.
    if (!name || name->empty() || name->find('/') != std::string::npos) {
        return std::nullopt;
    }
    return root / "Contents/bin" / *name;
}

} // namespace core
