// The ~/.xscreensaver edit on a file of any text and a saver path of any bytes (input: the
// file, a NUL, the path): it never crashes; an edited file holds the entry, has no NUL, and
// editing it again changes nothing.
#include "fuzz/FuzzSupport.h"
#include "kelvane/app/saverpart/XScreenSaverPrograms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [file, path] = fuzzing::splitAtNul(fuzzing::text(data, size));
    const auto command = kelvane::saverCommandLine("/" + std::string(path) +
                                                   std::string(kelvane::saverProgramPathEnd));
    if (!command) {
        return 0;
    }
    const auto edited = kelvane::withSaverProgram(file, *command);
    if (!edited || !*edited) {
        return 0;
    }
    const std::string& text = **edited;
    fuzzing::check(text.find('\0') == std::string::npos, "an edited file has no NUL");
    fuzzing::check(text.find(*command) != std::string::npos, "an edited file holds the entry");
    const auto again = kelvane::withSaverProgram(text, *command);
    fuzzing::check(again.has_value() && !again->has_value(), "editing twice changes nothing more");
    return 0;
}
