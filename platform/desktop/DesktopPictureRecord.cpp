/*
 * Keeps a JSON object in one file that maps a screen's key to its picture and options. Each call
 * reads the file anew, so a change made on disk shows at the next call. setPicture reads the whole
 * record, replaces one screen's entry and writes everything back, which keeps the entries of
 * screens not connected now.
 */
#include "platform/desktop/DesktopPictureRecord.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace desktop {
namespace {

constexpr std::size_t recordLimitBytes = 256 * 1024;

// A missing record is an empty one; a damaged one is an error, so that nothing overwrites it.
std::expected<core::Json, core::Error> readRecord(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        return core::Json::object();
    }
    const auto text = core::readFile(path, recordLimitBytes);
    if (text) {
        if (auto json = core::parseJson(*text); json && json->is_object()) {
            return *json;
        }
    }
    // Reached for a file that cannot be read, for text that is not JSON and for JSON whose root is
    // not an object.
    return core::failure("the desktop picture record " + path.string() + " is damaged");
}

std::optional<DesktopPictureSetting> entry(const core::Json& record, const std::string& key) {
    const auto found = record.find(key);
    if (key.empty() || found == record.end()) {
        return std::nullopt;
    }
    // An entry has one of two forms: a bare string such as "/a.jpg", or an object with "picture"
    // and perhaps "options". A bare string leaves the options at their defaults.
    const bool described = found->is_object() && found->contains("picture");
    const core::Json& picture = described ? (*found)["picture"] : *found;
    if (!picture.is_string() || picture.get<std::string>().empty()) {
        return std::nullopt;
    }
    DesktopPictureSetting setting{picture.get<std::string>(), {}};
    if (described && found->contains("options")) {
        setting.options = optionsFromRecord((*found)["options"]);
    }
    return setting;
}

} // namespace

std::optional<std::filesystem::path> DesktopPictureRecord::picture(const Screen& screen) const {
    const auto found = setting(screen);
    return found ? std::optional(found->picture) : std::nullopt;
}

std::optional<DesktopPictureSetting> DesktopPictureRecord::setting(const Screen& screen) const {
    const auto record = readRecord(path);
    if (!record) {
        // The desktop is polled every few seconds; once is enough to say so.
        if (!damageReported) {
            core::logWarning(record.error().message);
            damageReported = true;
        }
        return std::nullopt;
    }
    // The fuller key goes first. setPicture writes only under displayKey, so a new choice hides an
    // older entry under legacyKey without removing it.
    if (auto found = entry(*record, screen.displayKey)) {
        return found;
    }
    return entry(*record, screen.legacyKey);
}

std::expected<void, core::Error>
DesktopPictureRecord::setPicture(const Screen& screen, const std::filesystem::path& picture,
                                 const DesktopPictureOptions& options) const {
    // Starting from an empty object after a failed read would wipe the other screens' entries, so
    // the error goes back to the caller.
    auto record = readRecord(path);
    if (!record) {
        core::logError(record.error().message + "; it is left as it is");
        return std::unexpected(record.error());
    }
    (*record)[screen.displayKey] = {{"picture", picture.string()},
                                    {"options", optionsRecord(options)}};
    return core::writeFileAtomically(path, record->dump(2) + "\n");
}

} // namespace desktop
