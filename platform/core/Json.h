// JSON values (nlohmann::json), strict parsing that reports instead of throwing, and writing
// that never produces what the parser would refuse.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace core {

using Json = nlohmann::json;

// Far deeper than any file or message of ours nests. Deeper input is refused before it can
// exhaust the stack of a recursive walk or grow with the square of its depth when it is
// written back indented.
inline constexpr int maximumJsonDepth = 64;

// Fails for malformed JSON and for containers nested deeper than maximumJsonDepth.
std::expected<Json, Error> parseJson(std::string_view text);
std::expected<Json, Error> readJsonFile(const std::filesystem::path& path);

enum class JsonLayout { Compact, Indented };
// What to do with text that is not valid UTF-8.
enum class InvalidText { Refuse, Replace };

// Fails, instead of throwing, for text that is not UTF-8 (unless replaced) and for nesting
// that parseJson would refuse.
std::expected<std::string, Error> formatJson(const Json& value, JsonLayout layout,
                                             InvalidText invalidText = InvalidText::Refuse);

} // namespace core
