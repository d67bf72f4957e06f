/*
 * Keeps one folder per process, made on first use, and has the helpers that fill it and divide an
 * input.
 */
#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <unistd.h>

namespace fuzzing {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the unique name over the X's in place, so the string must be modifiable
        // and afterwards holds the folder's path.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelvane-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("cannot create the fuzz scratch folder");
            std::abort();
        }
        folder = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path folder;
};

} // namespace

const std::filesystem::path& scratchFolder() {
    static const ScratchFolder scratch;
    return scratch.folder;
}

void plantFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;
    // Also clears a folder standing at this path, which the stream below could not open as a file.
    std::filesystem::remove_all(file, ignored);
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::binary)
        .write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// Later NULs stay in the second part: a, NUL, b, NUL, c gives "a" and "b NUL c". Both views point
// into the input's bytes.
std::pair<std::string_view, std::string_view> splitAtNul(std::string_view input) {
    const auto nul = input.find('\0');
    if (nul == std::string_view::npos) {
        return {input, {}};
    }
    return {input.substr(0, nul), input.substr(nul + 1)};
}

} // namespace fuzzing
