#include "platform/desktop/DesktopPictureRecord.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace desktop {
namespace {

constexpr std::size_t recordLimitBytes = 256 * 1024;

core::Json readRecord(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        return core::Json::object();
    }
    const auto text = core::readFile(path, recordLimitBytes);
    if (text) {
        if (auto json = core::parseJson(*text); json && json->is_object()) {
            return *json;
        }
    }
    core::logWarning("Ignoring the damaged desktop picture record " + path.string());
    return core::Json::object();
}

std::optional<std::filesystem::path> entry(const core::Json& record, const std::string& key) {
    const auto found = record.find(key);
    if (key.empty() || found == record.end() || !found->is_string() ||
        found->get<std::string>().empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(found->get<std::string>());
}

} // namespace

std::optional<std::filesystem::path> DesktopPictureRecord::picture(const Screen& screen) const {
    const core::Json record = readRecord(path);
    if (auto found = entry(record, screen.displayKey)) {
        return found;
    }
    return entry(record, screen.legacyKey);
}

std::expected<void, core::Error>
DesktopPictureRecord::setPicture(const Screen& screen, const std::filesystem::path& picture) const {
    core::Json record = readRecord(path);
    record[screen.displayKey] = picture.string();
    return core::writeFileAtomically(path, record.dump(2) + "\n");
}

} // namespace desktop
