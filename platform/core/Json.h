// JSON values (nlohmann::json) and strict parsing that reports instead of throwing.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace core {

using Json = nlohmann::json;

std::expected<Json, Error> parseJson(std::string_view text);
std::expected<Json, Error> readJsonFile(const std::filesystem::path& path);

} // namespace core
