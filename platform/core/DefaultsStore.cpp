#include "platform/core/DefaultsStore.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/TextDiagnostics.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <glib.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace core {
namespace {

// Moves the file to a name that no earlier copy has: a hard link never replaces an existing
// name, so two damaged files in the same second keep two copies.
std::expected<std::filesystem::path, std::string> keepAside(const std::filesystem::path& path) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string stem = path.string() + ".damaged-" + std::to_string(seconds);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string aside = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        if (link(path.c_str(), aside.c_str()) == 0) {
            unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) {
            return std::unexpected(std::strerror(errno));
        }
    }
    return std::unexpected("every name for the copy is taken");
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path,
                                               const std::string& reason) {
    const auto aside = keepAside(path);
    if (!aside) {
        logWarning("defaults file " + path.string() + " is damaged (" + reason +
                   ") and could not be moved aside: " + aside.error());
        return std::nullopt;
    }
    logWarning("defaults file " + path.string() + " is damaged (" + reason + "); kept as " +
               aside->string() + ", starting with empty settings");
    return *aside;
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
    return !value.is_structured() || std::all_of(value.begin(), value.end(), survivesTheFile);
}

DiagnosedValue diagnosed(const std::string& key, const Json& value) {
    return DiagnosedValue{key, std::string(value.type_name()),
                          value.is_null()          ? DiagnosedValue::State::missing
                          : survivesTheFile(value) ? DiagnosedValue::State::fine
                                                   : DiagnosedValue::State::invalid,
                          formatJson(value, JsonLayout::Compact, InvalidText::Replace)
                              .value_or("(nested too deeply to show)")};
}

// With text diagnostics on, a written dictionary's values are checked as its copy is stored.
void diagnoseWrite(const std::string& key, const Json& value) {
    if (!TextDiagnostics::installed()) {
        return;
    }
    std::vector<DiagnosedValue> values;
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
    removeStaleTemporaryFiles(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    auto contents = readJsonFile(path);
    if (!contents) {
        damagedCopyPath = moveAside(path, contents.error().message);
        return;
    }
    if (!contents->is_object()) {
        damagedCopyPath = moveAside(path, "not a JSON object");
        return;
    }
    stored = std::move(*contents);
}

void DefaultsStore::registerDefaults(const Json& defaults) {
    if (!defaults.is_object()) {
        return;
    }
    for (const auto& [key, fallback] : defaults.items()) {
        registered[key] = fallback;
    }
}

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
    if (!found || !found->is_number()) {
        return std::nullopt;
    }
    return found->get<double>();
}

std::optional<std::int64_t> DefaultsStore::integerValue(const std::string& key) const {
    auto found = value(key);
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
    std::optional<Json> previous = stored.contains(key) ? std::optional(stored[key]) : std::nullopt;
    stored[key] = newValue;
    auto text = fileText();
    if (!text) {
        // A value that cannot be written would make every later change unsavable too.
        if (previous) {
            stored[key] = std::move(*previous);
        } else {
            stored.erase(key);
        }
        logWarning("cannot save the setting \"" + key + "\": " + text.error().message);
        return std::unexpected(text.error());
    }
    return save(*text);
}

std::expected<void, Error> DefaultsStore::remove(const std::string& key) {
    stored.erase(key);
    auto text = fileText();
    if (!text) {
        return std::unexpected(text.error());
    }
    return save(*text);
}

std::expected<std::string, Error> DefaultsStore::fileText() const {
    // Indented for people who read the file, compact when indenting would take it past what
    // the next launch reads; never anything that launch would refuse.
    for (const JsonLayout layout : {JsonLayout::Indented, JsonLayout::Compact}) {
        auto text = formatJson(stored, layout, InvalidText::Replace);
        if (!text) {
            return text;
        }
        if (text->size() < defaultReadLimitBytes) {
            return *text + "\n";
        }
    }
    return failure("the settings would be larger than " + std::to_string(defaultReadLimitBytes) +
                   " bytes, more than a launch reads");
}

std::expected<void, Error> DefaultsStore::save(const std::string& text) const {
    auto written = writeFileAtomically(path, text);
    if (!written) {
        logWarning("cannot save settings: " + written.error().message);
    }
    return written;
}

} // namespace core
