// Opt-in diagnostics for texts and attribute sets built from missing or invalid values (a
// missing value, text that is not UTF-8, a number that is not finite). Off until installed;
// while off every check is one test of a flag. Each record goes to the log file, with the
// date and the call stack, and to the system log. Main thread only.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace core {

// One value of an attribute set, as the diagnostics see it.
struct DiagnosedValue {
    enum class State { fine, missing, invalid };

    std::string key;
    std::string typeName; // "String", "Number", ...
    State state = State::fine;
    std::string description; // the value, readably

    static DiagnosedValue text(std::string key, std::string_view value);
    static DiagnosedValue number(std::string key, double value);
};

class TextDiagnostics {
public:
    // Starts recording into logFile; the first record says so, with the process id.
    static void install(const std::filesystem::path& logFile);
    // Stops recording, for the end of a test.
    static void remove();
    static bool installed();

    // An attribute set built from these values: records the first missing or invalid one,
    // with every entry.
    static void checkBuilt(std::span<const DiagnosedValue> values);
    // A copy of the set named dictionaryName: records every value that cannot be copied.
    static void checkCopied(std::string_view dictionaryName,
                            std::span<const DiagnosedValue> values);

    // One record: the date and the message, appended to the log file; also on the system log.
    static void record(const std::string& message);
};

} // namespace core
