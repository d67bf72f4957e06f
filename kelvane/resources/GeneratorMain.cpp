// kelvane-picture-generator OUTPUT-FOLDER NAME… : paints the named bundle pictures into the
// folder (one process per picture lets the build run them in parallel);
// kelvane-picture-generator --list : prints the file name of every picture it can make.
#include "kelvane/resources/PictureCatalog.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <system_error>

namespace {

// Prints names with their extension, whereas generate looks them up without it:
// snow-cloud-bank.png is listed, snow-cloud-bank is the name to pass.
int listPictures() {
    for (const resources::PictureEntry& entry : resources::pictureCatalog()) {
        std::cout << entry.fileName() << '\n';
    }
    return 0;
}

// Looks up, paints and writes one picture. A failure at any of these steps is logged here and
// comes back as false, so main needs no details and can go on to the next name.
bool generate(const std::filesystem::path& folder, const std::string& name) {
    const auto entry = resources::findPicture(name);
    if (!entry) {
        core::logError("no picture named \"" + name + "\"");
        return false;
    }
    const auto canvas = entry->paint();
    if (!canvas) {
        core::logError(name + ": " + canvas.error().message);
        return false;
    }
    const auto written =
        resources::writePicture(*canvas, entry->format, folder / entry->fileName());
    if (!written) {
        core::logError(written.error().message);
        return false;
    }
    return true;
}

} // namespace

int main(int argumentCount, char** arguments) {
    core::setLogProgramName("kelvane-picture-generator");
    const std::span<char*> words(arguments, static_cast<std::size_t>(argumentCount));
    if (words.size() == 2 && std::string(words[1]) == "--list") {
        return listPictures();
    }
    if (words.size() < 3) {
        std::cerr << "usage: kelvane-picture-generator OUTPUT-FOLDER NAME...\n"
                     "       kelvane-picture-generator --list\n";
        return 2;
    }
    const std::filesystem::path folder(words[1]);
    std::error_code error;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        core::logError("cannot create " + folder.string() + ": " + error.message());
        return 1;
    }
    bool succeeded = true;
    for (const char* name : words.subspan(2)) {
        // generate stands to the left of && so that it runs even after an earlier failure: one bad
        // name does not stop the others, but the exit status still becomes 1.
        succeeded = generate(folder, name) && succeeded;
    }
    return succeeded ? 0 : 1;
}
