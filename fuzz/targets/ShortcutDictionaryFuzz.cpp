// A stored shortcut dictionary as the settings file may hold it: loading never crashes, a
// loaded shortcut has a title, and what is saved loads back as the same shortcut.
#include "fuzz/FuzzSupport.h"
#include "kelvane/app/control/KelvaneShortcut.h"
#include "platform/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stored = core::parseJson(fuzzing::text(data, size));
    if (!stored) {
        return 0;
    }
    const auto file = fuzzing::scratchFolder() / "shortcuts/defaults.json";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    core::DefaultsStore defaults(file);
    if (!defaults.set("shortcut.toggle", *stored)) {
        return 0;
    }
    const auto shortcut = kelvane::KelvaneShortcut::load(defaults, "toggle");
    if (!shortcut) {
        return 0;
    }
    (void)shortcut->title();
    if (kelvane::KelvaneShortcut::save(defaults, shortcut, "toggle")) {
        const core::DefaultsStore reopened(file);
        fuzzing::check(kelvane::KelvaneShortcut::load(reopened, "toggle") == shortcut,
                       "a saved shortcut loads back the same");
    }
    return 0;
}
