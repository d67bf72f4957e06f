// One application's user defaults: a JSON object in one file, with registered defaults
// that live in memory only. Reads follow the original system's rules: an absent or
// wrongly typed value reads as absent (an absent Bool as false), an integer reads as a
// double. Every change is written to disk at once, atomically, and only in a form that the
// loader accepts.
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Json.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace core {

class DefaultsStore {
public:
    // Loads the file. A missing file is an empty store. A damaged file (unreadable, not JSON,
    // not an object, nested too deeply) is renamed aside to "<name>.damaged-<seconds>" (with
    // "-1", "-2", ... when that name is taken) with a warning on standard error, so that
    // nothing the user stored is overwritten, and the store starts empty.
    explicit DefaultsStore(std::filesystem::path file);

    // Adds fallbacks for keys that hold nothing stored; stored values are never touched.
    void registerDefaults(const Json& defaults);

    // The stored value, else the registered one; absent when neither exists.
    std::optional<Json> value(const std::string& key) const;
    bool boolValue(const std::string& key) const;
    std::optional<double> doubleValue(const std::string& key) const;
    std::optional<std::int64_t> integerValue(const std::string& key) const;
    std::optional<std::string> stringValue(const std::string& key) const;
    std::optional<Json> dictionaryValue(const std::string& key) const;

    // Stores and writes the file; the value stays in memory when the write fails. A value
    // that could not be read back (nested too deeply, too large) is refused and not stored.
    std::expected<void, Error> set(const std::string& key, const Json& newValue);
    std::expected<void, Error> remove(const std::string& key);

    const std::filesystem::path& file() const { return path; }
    // Where the damaged file found at loading was kept, if it was.
    const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopyPath; }

private:
    std::expected<std::string, Error> fileText() const;
    std::expected<void, Error> save(const std::string& text) const;

    std::filesystem::path path;
    std::optional<std::filesystem::path> damagedCopyPath;
    Json stored = Json::object();
    Json registered = Json::object();
};

} // namespace core
