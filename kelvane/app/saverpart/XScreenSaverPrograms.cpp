/*
 * Turns the path of our saver's program into an entry of XScreenSaver's list and edits the
 * settings file to hold it. registerSaverProgram builds the command, reads the file and hands both
 * to withSaverProgram, which touches no disk and answers new text, nothing or an error; only new
 * text leads to writing, first the backup and then the file. The line helpers pass around views
 * into the one file text, so positions come from pointer differences and that text must outlive
 * them.
 */
#include "kelvane/app/saverpart/XScreenSaverPrograms.h"

#include "platform/core/Files.h"

#include <algorithm>
#include <vector>

namespace kelvane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view backupSuffix = ".kelvane-backup";

// Lines without their line feed; a final line feed gives no empty last line.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views borrow from text. "a\nb" and "a\nb\n" both give two lines, while an empty line in
    // the middle is kept as an empty view.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further line feed end is npos, and substr then takes all that is left.
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::string_view trimmedFront(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The text after "programs:" when the line sets the list (also as "*programs:").
std::optional<std::string_view> programsValue(std::string_view line) {
    std::string_view rest = trimmedFront(line);
    if (rest.starts_with('*')) {
        rest.remove_prefix(1);
    }
    if (!rest.starts_with("programs")) {
        return std::nullopt;
    }
    // "programs" has 8 letters. A longer word such as "programsDir:" fails the next test, since
    // 'D' stands where the colon must be.
    rest = trimmedFront(rest.substr(8));
    if (!rest.starts_with(':')) {
        return std::nullopt;
    }
    return rest.substr(1);
}

// A backslash at the very end of a line joins the next line to the same setting; this is what
// holds the list together.
bool continues(std::string_view line) {
    return line.ends_with('\\');
}

// The escapes write a backslash and an n, which end the entry, then a backslash and a real line
// feed, which continue the list. Some line must therefore follow this one.
std::string entryLine(std::string_view command) {
    return "\t\t\t\t\"" + std::string(saverProgramName) + "\"  " + std::string(command) +
           "\t\t\\n\\\n";
}

// An entry of ours from another place (a moved home, an earlier install) runs this command
// instead, switched off if it was; every other byte stays.
std::string replacedLine(std::string_view file, std::string_view line, std::string_view command) {
    // A leading '-' is how the list marks an entry as switched off.
    const bool switchedOff = trimmedFront(line).starts_with('-');
    std::string entry = "\t\t\t\t" + std::string(switchedOff ? "- " : "") + "\"" +
                        std::string(saverProgramName) + "\"  " + std::string(command);
    // The last entry has no continuation; giving it one would pull the setting below, such as
    // "lock: False", into the list.
    if (continues(line)) {
        entry += "\t\t\\n\\";
    }
    // line must be a view into file. Its line feed is not part of it and so stays in the tail.
    const std::size_t start = static_cast<std::size_t>(line.data() - file.data());
    return std::string(file.substr(0, start)) + entry +
           std::string(file.substr(start + line.size()));
}

// Works from a list of plain characters, so a space, an apostrophe or a byte of a non-ASCII letter
// leads to quoting.
bool needsQuoting(const std::string& path) {
    return path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                  "0123456789/._-+") != std::string::npos;
}

} // namespace

std::expected<std::string, core::Error> saverCommandLine(const fs::path& executable) {
    const std::string path = executable.string();
    const bool control = std::any_of(path.begin(), path.end(), [](char character) {
        // Without the cast, bytes of non-ASCII letters could be negative and count as control
        // characters.
        return static_cast<unsigned char>(character) < 0x20 || character == 0x7F;
    });
    if (control || path.find('\\') != std::string::npos) {
        return core::failure("the saver's path cannot be written to XScreenSaver's list: " + path);
    }
    if (!needsQuoting(path)) {
        return path + " --root";
    }
    std::string quoted = "'";
    for (const char character : path) {
        // The shell allows no apostrophe inside single quotes, so the quotes are closed, an
        // escaped one is added and they open again: it's becomes 'it'\''s'.
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "' --root";
}

std::expected<std::optional<std::string>, core::Error> withSaverProgram(std::string_view file,
                                                                        std::string_view command) {
    // Any other bytes are kept as they are (older files may hold Latin-1 text).
    if (file.find('\0') != std::string_view::npos) {
        return core::failure("not a text file");
    }
    const std::vector<std::string_view> lines = linesOf(file);
    std::size_t head = 0;
    // The first line that sets the list counts. A comment such as "# programs:" does not match,
    // because '#' is not skipped.
    while (head < lines.size() && !programsValue(lines[head])) {
        ++head;
    }
    if (head == lines.size()) {
        std::string added(file);
        // An unfinished last line would otherwise run together with "programs:".
        if (!added.empty() && !added.ends_with('\n')) {
            added += '\n';
        }
        // The extra empty line ends the list, as the entry's line asks for another; without it the
        // next run would find the list running past the end.
        return added + "programs:\t\\\n" + entryLine(command) + "\n";
    }
    // Ends on the first line without a final backslash, which still belongs to the list.
    std::size_t last = head;
    while (continues(lines[last])) {
        if (++last == lines.size()) {
            return core::failure("the list of programs runs past the end of the file");
        }
    }
    // Starts at the head because an entry may share its line. A switched-off entry with this
    // command matches too, so it stays switched off.
    for (std::size_t index = head; index <= last; ++index) {
        if (lines[index].find(command) != std::string_view::npos) {
            return std::nullopt;
        }
    }
    // The head is left out: replacedLine swaps a whole line and would drop the setting's name.
    for (std::size_t index = head + 1; index <= last; ++index) {
        if (lines[index].find(saverProgramPathEnd) != std::string_view::npos) {
            return replacedLine(file, lines[index], command);
        }
    }
    // Lines before the list's first one stay as they are, and so does everything after it.
    const std::size_t headStart = static_cast<std::size_t>(lines[head].data() - file.data());
    const std::size_t afterHead = headStart + lines[head].size() + 1;
    std::string edited(file.substr(0, headStart));
    // Has a value, because head was found by the same test.
    const std::string_view value = *programsValue(lines[head]);
    // A lone backslash means that the entries start on the next line, so ours goes in between as
    // the first.
    if (trimmedFront(value) == "\\") {
        edited += std::string(lines[head]) + "\n" + entryLine(command);
    } else {
        // The list's first entry shares the "programs:" line; it moves to a line of its own.
        const std::string_view name = lines[head].substr(0, lines[head].size() - value.size());
        edited += std::string(name) + "\t\\\n" + entryLine(command) + "\t\t\t\t" +
                  std::string(trimmedFront(value)) + "\n";
    }
    // For "programs: maze" without a line feed, afterHead is one past the size, and substr would
    // throw.
    if (afterHead < file.size()) {
        edited += file.substr(afterHead);
    }
    return edited;
}

std::expected<bool, core::Error> registerSaverProgram(const fs::path& configFile,
                                                      const fs::path& executable) {
    const auto command = saverCommandLine(executable);
    if (!command) {
        return std::unexpected(command.error());
    }
    std::error_code error;
    // A linked settings file is edited where it lies, not replaced by a plain file.
    const fs::path file =
        fs::is_symlink(configFile, error) ? fs::canonical(configFile, error) : configFile;
    const bool exists = fs::exists(file, error);
    std::string original;
    if (exists) {
        auto read = core::readFile(file);
        if (!read) {
            return std::unexpected(read.error());
        }
        original = std::move(*read);
    }
    const auto edited = withSaverProgram(original, *command);
    if (!edited) {
        return core::failure(file.string() +
                             " is damaged and was left unchanged: " + edited.error().message);
    }
    // Returning before the backup keeps the text saved by an earlier change.
    if (!*edited) {
        return false;
    }
    // An existing file keeps its permissions; a new one is for its owner alone.
    const fs::perms permissions = exists ? fs::status(file, error).permissions()
                                         : fs::perms::owner_read | fs::perms::owner_write;
    if (exists) {
        fs::path backup = file;
        backup += backupSuffix;
        // Comes before the file is written, and a failure here stops the edit with the old text
        // still in place.
        if (auto kept = core::writeFileAtomically(backup, original, permissions); !kept) {
            return std::unexpected(kept.error());
        }
    }
    if (auto written = core::writeFileAtomically(file, **edited, permissions); !written) {
        return std::unexpected(written.error());
    }
    return true;
}

} // namespace kelvane
