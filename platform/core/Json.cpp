#include "platform/core/Json.h"

#include "platform/core/Files.h"

namespace core {

std::expected<Json, Error> parseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return failure("malformed JSON");
    }
    return value;
}

std::expected<Json, Error> readJsonFile(const std::filesystem::path& path) {
    auto text = readFile(path);
    if (!text) {
        return std::unexpected(text.error());
    }
    auto value = parseJson(*text);
    if (!value) {
        return failure(path.string() + ": " + value.error().message);
    }
    return value;
}

} // namespace core
