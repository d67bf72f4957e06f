/*
 * Records values that are missing or invalid, with the entries around them and a call stack, in a
 * log file. Callers describe each value as a DiagnosedValue and pass the set to checkBuilt or
 * checkCopied, which stay silent when everything is fine. The path kept by logPath is the shared
 * on/off switch: install sets it, remove clears it, and without it nothing is recorded.
 */
#include "platform/core/TextDiagnostics.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <glib.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace core {
namespace {

constexpr int stackFrameLimit = 26;

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files. Empty means not installed.
std::optional<std::filesystem::path>& logPath() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // The separator is added only once result holds text, so none stands at the front.
        result += (result.empty() ? "" : std::string(separator)) + part;
    }
    return result;
}

// The first frames of the current call stack, one line each.
std::string callStack() {
    void* frames[stackFrameLimit];
    const int count = backtrace(frames, stackFrameLimit);
    char** symbols = backtrace_symbols(frames, count);
    std::vector<std::string> lines;
    for (int index = 0; index < count; ++index) {
        char number[16];
        std::snprintf(number, sizeof number, "%-4d", index);
        // backtrace_symbols returns null when it runs out of memory; the frames are then listed as
        // "?".
        lines.push_back(number + std::string(symbols ? symbols[index] : "?"));
    }
    // The array and its strings are one allocation, so a single free releases them all.
    std::free(symbols);
    return joined(lines, "\n    ");
}

// Only a missing value is shown as nil; an invalid one keeps its type name.
std::string typeOrNil(const DiagnosedValue& value, std::string_view nil) {
    return value.state == DiagnosedValue::State::missing ? std::string(nil) : value.typeName;
}

// g_strescape needs a terminated string, hence the copy, and the text ends at the first NUL byte.
// Line breaks become escapes and bytes outside ASCII become octal, so "é" in UTF-8 reads
// "\303\251".
std::string printableDescription(std::string_view text) {
    gchar* escaped = g_strescape(std::string(text).c_str(), nullptr);
    std::string result(escaped);
    g_free(escaped);
    return result;
}

std::string localDate() {
    GDateTime* now = g_date_time_new_now_local();
    gchar* text = g_date_time_format(now, "%Y-%m-%d %H:%M:%S %z");
    std::string result(text);
    g_free(text);
    g_date_time_unref(now);
    return result;
}

} // namespace

DiagnosedValue DiagnosedValue::text(std::string key, std::string_view value) {
    // Given an explicit length, the check also rejects a NUL byte within the text.
    const bool valid = g_utf8_validate(value.data(), gssize(value.size()), nullptr);
    return {std::move(key), "String", valid ? State::fine : State::invalid,
            printableDescription(value)};
}

DiagnosedValue DiagnosedValue::number(std::string key, double value) {
    char text[32];
    // "%g" keeps six significant digits, so 1234567 is described as "1.23457e+06". NaN and the
    // infinities are marked invalid.
    std::snprintf(text, sizeof text, "%g", value);
    return {std::move(key), "Number", std::isfinite(value) ? State::fine : State::invalid, text};
}

void TextDiagnostics::install(const std::filesystem::path& logFile) {
    // Must precede record, which returns at once while no path is set.
    logPath() = logFile;
    // Both checks are always in place here; the numbers keep the record's format.
    record("diagnostics installed (copying 1, objects 1), pid " + std::to_string(::getpid()));
}

void TextDiagnostics::remove() {
    logPath().reset();
}

bool TextDiagnostics::installed() {
    return logPath().has_value();
}

void TextDiagnostics::checkBuilt(std::span<const DiagnosedValue> values) {
    // Sets of 64 or more values are passed over without a check.
    if (!installed() || values.empty() || values.size() >= 64) {
        return;
    }
    std::size_t bad = 0;
    // Stops at the first value that is not fine; its index heads the record, while the entries
    // below list the whole set. A bad second value of three reads "index 1 of 3".
    while (bad < values.size() && values[bad].state == DiagnosedValue::State::fine) {
        ++bad;
    }
    if (bad == values.size()) {
        return;
    }
    std::vector<std::string> entries;
    for (std::size_t index = 0; index < values.size(); ++index) {
        entries.push_back("[" + std::to_string(index) + "] " + values[index].key + " = <" +
                          typeOrNil(values[index], "NIL") + ">");
    }
    record("NIL OBJECT at index " + std::to_string(bad) + " of " + std::to_string(values.size()) +
           "\n  entries: " + joined(entries, ", ") + "\n  stack:\n    " + callStack());
}

// Unlike checkBuilt, this gathers every bad value into one record, each with its description, and
// sets no limit on the number of values.
void TextDiagnostics::checkCopied(std::string_view dictionaryName,
                                  std::span<const DiagnosedValue> values) {
    if (!installed()) {
        return;
    }
    std::vector<std::string> entries;
    std::vector<std::string> problems;
    for (const DiagnosedValue& value : values) {
        entries.push_back(value.key + " = <" + typeOrNil(value, "nil") + ">");
        if (value.state != DiagnosedValue::State::fine) {
            char address[24];
            // This is the address of the DiagnosedValue in the caller's span, not of the value it
            // describes.
            std::snprintf(address, sizeof address, "%p", static_cast<const void*>(&value));
            problems.push_back("key " + value.key + ", value <" + typeOrNil(value, "nil") + " " +
                               address + ">: " + value.description);
        }
    }
    if (problems.empty()) {
        return;
    }
    record("COPY RETURNED NIL for " + joined(problems, "; ") + "\n  dictionary <" +
           std::string(dictionaryName) + ">: " + joined(entries, ", ") + "\n  stack:\n    " +
           callStack());
}

void TextDiagnostics::record(const std::string& message) {
    if (!installed()) {
        return;
    }
    // Stamped with local time and its offset from UTC. The message may span several lines; only
    // the first carries the date.
    const std::string line = localDate() + " " + message + "\n";
    // Appended whole; a file that cannot be opened is written anew. Errors are ignored.
    if (FILE* file = std::fopen(logPath()->c_str(), "a")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    } else {
        (void)writeFileAtomically(*logPath(), line);
    }
    // The ordinary log gets the message as well, even when the file could not be written.
    logWarning("Kelvane text diagnostic: " + message);
}

} // namespace core
