// Application bundles: a folder "Name.app" with "Contents/Info.json" (the keys of the
// original system's Info dictionary), resources in "Contents/Resources" and the
// executable in "Contents/bin".
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Json.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace core {

class Bundle {
public:
    // Fails when the folder or its Info.json is missing or malformed.
    static std::expected<Bundle, Error> open(const std::filesystem::path& folder);
    // The bundle that holds the running executable (…/Name.app/Contents/bin/program, or a
    // screen saver's …/Name.saver/Contents/bin/program).
    static std::expected<Bundle, Error>
    containingExecutable(const std::filesystem::path& executable);
    static std::expected<Bundle, Error> main();

    const std::filesystem::path& folder() const { return root; }
    const Json& info() const { return information; }
    std::optional<std::string> infoString(const std::string& key) const;
    std::optional<std::string> identifier() const { return infoString("CFBundleIdentifier"); }
    std::optional<std::string> version() const { return infoString("CFBundleVersion"); }
    std::optional<std::string> shortVersion() const {
        return infoString("CFBundleShortVersionString");
    }

    std::filesystem::path resourcesFolder() const { return root / "Contents/Resources"; }
    // A regular file in the resources folder, or nothing; extension without the dot,
    // empty for none.
    std::optional<std::filesystem::path> resource(const std::string& name,
                                                  const std::string& extension) const;
    // Contents/bin/<CFBundleExecutable>, when that key is present.
    std::optional<std::filesystem::path> executable() const;
    std::filesystem::path helpersFolder() const { return root / "Contents/Helpers"; }
    std::filesystem::path plugInsFolder() const { return root / "Contents/PlugIns"; }
    std::filesystem::path loginItemsFolder() const { return root / "Contents/Library/LoginItems"; }

private:
    Bundle(std::filesystem::path folder, Json info);

    std::filesystem::path root;
    Json information;
};

} // namespace core
