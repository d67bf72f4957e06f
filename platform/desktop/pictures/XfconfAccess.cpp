/*
 * Runs the xfconf-query program for each read, listing or write and turns its printed output into
 * values. Reads and listings share one helper that gives nothing on failure, while writes hand the
 * error to the caller. Numbers are parsed apart from the query, from text that a read returned.
 */
#include "platform/desktop/pictures/XfconfAccess.h"

#include "platform/core/Log.h"
#include "platform/core/Process.h"

#include <charconv>
#include <ranges>

namespace desktop {
namespace {

constexpr const char* channel = "xfce4-desktop";

std::optional<std::string> query(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"xfconf-query", "-c", channel});
    const auto result = core::runProcess(arguments);
    if (!result) {
        core::logWarning("Could not ask xfconf: " + result.error().message);
        return std::nullopt;
    }
    // Not logged, because the command also fails for a property that is not set, which is an
    // ordinary answer here.
    if (!result->succeeded()) {
        return std::nullopt;
    }
    std::string text = result->standardOutput;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// The pieces point into the given text, which must outlive them.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    for (const auto part : std::views::split(text, '\n')) {
        result.emplace_back(part.begin(), part.end());
    }
    return result;
}

} // namespace

std::optional<std::string> xfconfValue(const std::string& property) {
    return query({"-p", property});
}

std::vector<std::string> xfconfProperties(const std::string& folder) {
    std::vector<std::string> properties;
    if (const auto listed = query({"-l", "-p", folder})) {
        for (std::string_view line : lines(*listed)) {
            // Property names begin with a slash; other lines of the output are passed over.
            if (line.starts_with('/')) {
                properties.emplace_back(line);
            }
        }
    }
    return properties;
}

std::expected<void, core::Error> setXfconf(const std::string& property,
                                           const std::vector<XfconfValue>& values) {
    // The option -n lets the command create a property that does not exist yet.
    std::vector<std::string> arguments{"xfconf-query", "-c", channel, "-p", property, "-n"};
    if (values.size() > 1) {
        arguments.push_back("--force-array");
    }
    for (const XfconfValue& value : values) {
        arguments.insert(arguments.end(), {"-t", value.type, "-s", value.text});
    }
    const auto result = core::runProcess(arguments);
    if (!result) {
        return std::unexpected(result.error());
    }
    if (!result->succeeded()) {
        return core::failure("xfconf did not take " + property + ": " + result->standardError);
    }
    return {};
}

std::vector<double> xfconfNumbers(std::string_view printed) {
    const auto all = lines(printed);
    // Needs the heading, the blank line and at least one number. "Value is an array with 2
    // items:", a blank line, "0.5" and "1" give 0.5 and 1.
    if (all.size() < 3 || !all[0].starts_with("Value is an array with ") || !all[1].empty()) {
        return {};
    }
    std::vector<double> numbers;
    for (std::string_view line : all | std::views::drop(2)) {
        double number = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
        // The number must fill its line. One bad line empties the whole result, so callers do not
        // get an array with shifted positions.
        if (error != std::errc() || end != line.data() + line.size()) {
            return {};
        }
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace desktop
