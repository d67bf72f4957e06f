// Writes a small tree of files (relative path → contents) into a temporary folder, the way
// /proc, /sys and /etc show them.
#pragma once

#include "platform/core/tests/TemporaryFolder.h"

#include <fstream>
#include <map>
#include <string>

namespace kelvane::testing {

class FileTree {
public:
    void write(const std::string& relative, const std::string& contents) const {
        const auto path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << contents;
    }
    void write(const std::map<std::string, std::string>& files) const {
        for (const auto& [relative, contents] : files) {
            write(relative, contents);
        }
    }
    void makeFolder(const std::string& relative) const {
        std::filesystem::create_directories(folder / relative);
    }
    const std::filesystem::path& root() const { return folder.path(); }

private:
    core::testing::TemporaryFolder folder;
};

} // namespace kelvane::testing
