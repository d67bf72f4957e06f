// String settings of GSettings schemas that may not be installed. GSettings aborts on a
// schema it cannot find or a key the schema lacks (older desktops lack the dark picture), so
// every access looks both up first.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <optional>
#include <string>

namespace desktop {

bool hasSetting(const char* schemaId, const char* key);
// Absent when the schema or the key is missing.
std::optional<std::string> stringSetting(const char* schemaId, const char* key);
// Fails when the schema or the key is missing or the key cannot be written.
std::expected<void, core::Error> setStringSetting(const char* schemaId, const char* key,
                                                  const std::string& value);

} // namespace desktop
