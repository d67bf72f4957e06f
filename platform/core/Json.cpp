/*
 * Parses and writes JSON under one nesting limit and turns failures into Error values. Parsing
 * counts the depth in the parser's callback, while writing measures the finished value before it
 * is dumped. Reading a file goes through readFile with its default size limit and then through
 * parseJson, whose errors gain the file's path.
 */
#include "platform/core/Json.h"

#include "platform/core/Files.h"

#include <algorithm>

namespace core {
namespace {

// Counts the containers around the deepest value, but stops counting past `limit`, so that
// the recursion itself stays shallow.
int nestingDepth(const Json& value, int limit) {
    // A plain value counts 0, an empty array 1 and [[1]] counts 2.
    if (!value.is_structured()) {
        return 0;
    }
    // The container counts itself but is not entered. A value that is too deep therefore yields
    // limit + 1, which is all formatJson needs to refuse it.
    if (limit <= 0) {
        return 1;
    }
    int deepest = 0;
    for (const Json& element : value) {
        deepest = std::max(deepest, nestingDepth(element, limit - 1));
    }
    return deepest + 1;
}

} // namespace

std::expected<Json, Error> parseJson(std::string_view text) {
    bool tooDeep = false;
    // The parser is iterative; the callback sees the number of enclosing containers and
    // drops any container that would lie deeper than the limit.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event,
                                                          Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost container opens at depth 0, so with a limit of 64 the one opening at depth
        // 64 would be the 65th level.
        if (opens && depth >= maximumJsonDepth) {
            // Dropping a container is no error to the parser, which would return a value with that
            // part missing; the flag turns this into a failure.
            tooDeep = true;
            return false;
        }
        return true;
    };
    // The last argument turns exceptions off, so malformed text gives a discarded value instead.
    Json value = Json::parse(text, limitDepth, false);
    if (tooDeep) {
        return failure("JSON nested deeper than " + std::to_string(maximumJsonDepth) + " levels");
    }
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

std::expected<std::string, Error> formatJson(const Json& value, JsonLayout layout,
                                             InvalidText invalidText) {
    // Must come before dump, which recurses once per level.
    if (nestingDepth(value, maximumJsonDepth) > maximumJsonDepth) {
        return failure("JSON nested deeper than " + std::to_string(maximumJsonDepth) + " levels");
    }
    // A negative indent makes dump write everything on one line.
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    const auto handler = invalidText == InvalidText::Replace ? Json::error_handler_t::replace
                                                             : Json::error_handler_t::strict;
    // The strict handler makes dump throw on text that is not UTF-8; the other one writes the
    // replacement character U+FFFD in its place.
    try {
        return value.dump(indent, ' ', false, handler);
    } catch (const Json::exception& error) {
        return failure(error.what());
    }
}

} // namespace core
