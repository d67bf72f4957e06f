/*
 * Keeps an application's settings as two JSON objects, one loaded from and saved to a file, the
 * other holding registered fallbacks in memory. Reads go through value, which looks in the stored
 * object first, and the typed getters then filter its answer by type. Changes alter the stored
 * object and then rewrite the whole file through save. A file that cannot be read as a JSON object
 * is renamed before the store starts empty, so the next save does not overwrite it.
 */
#include "platform/core/DefaultsStore.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/TextDiagnostics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glib.h>
#include <system_error>
#include <vector>

namespace core {
namespace {

// The new name stays in the same folder, so the rename does not copy data: settings.json becomes
// settings.json.damaged- followed by the Unix time in seconds. A failed rename is only logged, and
// loading goes on with an empty store.
void moveAside(const std::filesystem::path& path, const std::string& reason) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(seconds);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        logWarning("defaults file " + path.string() + " is damaged (" + reason +
                   ") and could not be moved aside: " + error.message());
        return;
    }
    logWarning("defaults file " + path.string() + " is damaged (" + reason + "); kept as " +
               aside.string() + ", starting with empty settings");
}

// Text that is not UTF-8 and numbers that are not finite do not survive the JSON file.
bool survivesTheFile(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return g_utf8_validate(text.data(), gssize(text.size()), nullptr);
    }
    if (value.is_number_float()) {
        return std::isfinite(value.get<double>());
    }
    // Arrays and objects are checked recursively, so one bad value deep inside fails the whole;
    // null, booleans and integers pass.
    return !value.is_structured() || std::all_of(value.begin(), value.end(), survivesTheFile);
}

DiagnosedValue diagnosed(const std::string& key, const Json& value) {
    return DiagnosedValue{key, std::string(value.type_name()),
                          value.is_null()          ? DiagnosedValue::State::missing
                          : survivesTheFile(value) ? DiagnosedValue::State::fine
                                                   : DiagnosedValue::State::invalid,
                          value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// With text diagnostics on, a written dictionary's values are checked as its copy is stored.
void diagnoseWrite(const std::string& key, const Json& value) {
    if (!TextDiagnostics::installed()) {
        return;
    }
    std::vector<DiagnosedValue> values;
    // Only the top level is split up: for {"a": 1, "b": [NaN]} the list holds a as fine and b as
    // invalid.
    if (value.is_object()) {
        for (const auto& [member, memberValue] : value.items()) {
            values.push_back(diagnosed(member, memberValue));
        }
    } else {
        values.push_back(diagnosed(key, value));
    }
    TextDiagnostics::checkCopied("defaults " + key, values);
}

} // namespace

DefaultsStore::DefaultsStore(std::filesystem::path file) : path(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    auto contents = readJsonFile(path);
    if (!contents) {
        moveAside(path, contents.error().message);
        return;
    }
    if (!contents->is_object()) {
        moveAside(path, "not a JSON object");
        return;
    }
    // This must be an object, since set indexes it by key and the JSON library throws when that is
    // done to an array or a plain value.
    stored = std::move(*contents);
}

void DefaultsStore::registerDefaults(const Json& defaults) {
    if (!defaults.is_object()) {
        return;
    }
    for (const auto& [key, fallback] : defaults.items()) {
        // A later registration of the same key replaces the earlier one; other keys stay.
        registered[key] = fallback;
    }
}

// Presence alone decides, whatever the type. With "yes" stored and true registered for a key,
// boolValue gives false: the stored text hides the fallback and then fails the type check.
std::optional<Json> DefaultsStore::value(const std::string& key) const {
    if (auto found = stored.find(key); found != stored.end()) {
        return *found;
    }
    if (auto found = registered.find(key); found != registered.end()) {
        return *found;
    }
    return std::nullopt;
}

bool DefaultsStore::boolValue(const std::string& key) const {
    auto found = value(key);
    return found && found->is_boolean() && found->get<bool>();
}

std::optional<double> DefaultsStore::doubleValue(const std::string& key) const {
    auto found = value(key);
    // Integers count as numbers too, so a stored 3 reads as 3.0.
    if (!found || !found->is_number()) {
        return std::nullopt;
    }
    return found->get<double>();
}

std::optional<std::int64_t> DefaultsStore::integerValue(const std::string& key) const {
    auto found = value(key);
    // The reverse does not hold: a stored 3.0 is a floating-point value and reads as absent.
    if (!found || !found->is_number_integer()) {
        return std::nullopt;
    }
    return found->get<std::int64_t>();
}

std::optional<std::string> DefaultsStore::stringValue(const std::string& key) const {
    auto found = value(key);
    if (!found || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<Json> DefaultsStore::dictionaryValue(const std::string& key) const {
    auto found = value(key);
    if (!found || !found->is_object()) {
        return std::nullopt;
    }
    return found;
}

std::expected<void, Error> DefaultsStore::set(const std::string& key, const Json& newValue) {
    diagnoseWrite(key, newValue);
    stored[key] = newValue;
    return save();
}

std::expected<void, Error> DefaultsStore::remove(const std::string& key) {
    // Erasing an absent key does nothing, though the file is still written. A registered fallback
    // for the key becomes visible again.
    stored.erase(key);
    return save();
}

std::expected<void, Error> DefaultsStore::save() const {
    // Bytes that are not UTF-8 are written as replacement characters instead of throwing, and
    // numbers that are not finite become null, so memory and file can differ for such values.
    auto written = writeFileAtomically(
        path, stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    if (!written) {
        logWarning("cannot save settings: " + written.error().message);
    }
    return written;
}

} // namespace core
