/*
 * Keeps the picture and options of every screen in one JSON file. Nothing is cached: each lookup
 * and each change reads the file again, so edits made outside the program are seen. A change
 * replaces one screen's entry in the parsed object and writes the whole object back, which is why
 * a file that cannot be parsed must stop it.
 */
#include "platform/desktop/pictures/DesktopPictureRecord.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/desktop/pictures/FileUri.h"

#include <glib.h>

namespace desktop {
namespace {

constexpr std::size_t recordLimitBytes = 256 * 1024;

// JSON holds only UTF-8 text: other paths are kept as escaped file URIs, which lose nothing.
std::expected<std::string, core::Error> storedForm(const std::filesystem::path& picture) {
    // The leading slash is how pathFromUri later tells a plain path from a URI. A relative path
    // therefore goes on to fileUriFromPath, which refuses it.
    const std::string& text = picture.native();
    // g_utf8_validate refuses a NUL within the length too.
    if (text.starts_with('/') &&
        g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        return text;
    }
    auto uri = fileUriFromPath(picture);
    if (!uri) {
        return core::failure("cannot record the picture " + picture.string() + ": " +
                             uri.error().message);
    }
    return uri;
}

// A missing record is an empty one; a damaged one is an error, so that nothing overwrites it.
std::expected<core::Json, core::Error> readRecord(const std::filesystem::path& path) {
    std::error_code missing;
    // exists also returns false when the check itself fails, for instance for lack of permission.
    // Only a false without an error means an empty record; otherwise setPicture would start from
    // nothing and drop the entries.
    if (!std::filesystem::exists(path, missing) && !missing) {
        return core::Json::object();
    }
    // A failed read and text that is not a JSON object end in the same error below.
    const auto text = core::readFile(path, recordLimitBytes);
    if (text) {
        if (auto json = core::parseJson(*text); json && json->is_object()) {
            return *json;
        }
    }
    return core::failure("the desktop picture record " + path.string() + " is damaged");
}

// Reads one screen's entry in either form, an object with "picture" or a bare string. An empty
// key, an empty string or a location that pathFromUri refuses counts as no entry.
std::optional<DesktopPictureSetting> entry(const core::Json& record, const std::string& key) {
    const auto found = record.find(key);
    if (key.empty() || found == record.end()) {
        return std::nullopt;
    }
    const bool described = found->is_object() && found->contains("picture");
    const core::Json& picture = described ? (*found)["picture"] : *found;
    if (!picture.is_string() || picture.get<std::string>().empty()) {
        return std::nullopt;
    }
    const auto path = pathFromUri(picture.get<std::string>());
    if (!path) {
        return std::nullopt;
    }
    DesktopPictureSetting setting{*path, {}};
    // The bare form leaves all options unknown.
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
            // The flag is part of this object, so separate copies of the record each give their
            // own warning.
            damageReported = true;
        }
        return std::nullopt;
    }
    // setPicture writes only under the display key, so a newer choice wins over an entry left
    // under the legacy key. The legacy key is also tried when the display key's entry is unusable.
    if (auto found = entry(*record, screen.displayKey)) {
        return found;
    }
    return entry(*record, screen.legacyKey);
}

std::expected<void, core::Error>
DesktopPictureRecord::setPicture(const Screen& screen, const std::filesystem::path& picture,
                                 const DesktopPictureOptions& options) const {
    auto record = readRecord(path);
    if (!record) {
        core::logError(record.error().message + "; it is left as it is");
        return std::unexpected(record.error());
    }
    // Converted before the record is touched: a picture that cannot be stored ends the call with
    // the file unchanged.
    auto stored = storedForm(picture);
    if (!stored) {
        return std::unexpected(stored.error());
    }
    (*record)[screen.displayKey] = {{"picture", *stored}, {"options", optionsRecord(options)}};
    // The text is complete before the file is opened for writing, so a formatting failure leaves
    // the old record in place.
    const auto text = core::formatJson(*record, core::JsonLayout::Indented);
    if (!text) {
        return core::failure("cannot record the picture of " + screen.displayKey + ": " +
                             text.error().message);
    }
    return core::writeFileAtomically(path, *text + "\n");
}

} // namespace desktop
