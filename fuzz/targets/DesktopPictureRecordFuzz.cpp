// The desktop picture record as found on disk, and a picture path of any bytes: reading never
// crashes, recording either fails or keeps the path exactly, and a failed recording leaves
// the file as it was. Input: the record, a NUL, the picture path.
#include "fuzz/FuzzSupport.h"
#include "platform/core/Files.h"
#include "platform/desktop/pictures/DesktopPictureRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [record, picturePath] = fuzzing::splitAtNul(fuzzing::text(data, size));
    const auto file = fuzzing::scratchFolder() / "pictures/desktop-pictures.json";
    fuzzing::plantFile(file, record);
    desktop::Screen screen;
    screen.frame = core::Rect(0, 0, 1920, 1080);
    screen.displayKey = "eDP-1 BOE-2055-0";
    screen.legacyKey = "eDP-1";
    const desktop::DesktopPictureRecord pictures(file);
    (void)pictures.picture(screen);

    const std::filesystem::path picture = "/" + std::string(picturePath);
    if (pictures.setPicture(screen, picture)) {
        fuzzing::check(pictures.picture(screen) == picture, "a recorded picture reads back");
    } else {
        fuzzing::check(core::readFile(file).value_or("") == record,
                       "a failed recording leaves the file as it was");
    }
    return 0;
}
