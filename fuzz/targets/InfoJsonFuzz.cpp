// A bundle's Info.json as found on disk: opening never crashes, and every key a program
// looks up reads as text or as absent.
#include "fuzz/FuzzSupport.h"
#include "platform/core/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzzing::scratchFolder() / "Fuzzed.app";
    fuzzing::plantFile(folder / "Contents/Info.json", fuzzing::text(data, size));
    const auto bundle = core::Bundle::open(folder);
    if (!bundle) {
        return 0;
    }
    fuzzing::check(bundle->info().is_object(), "an opened bundle's information is an object");
    for (const char* key : {"CFBundleIdentifier", "CFBundleVersion", "CFBundleShortVersionString",
                            "CFBundleExecutable", "TockwellVoderControl", "KelvaneDeskletLaunch"}) {
        (void)bundle->infoString(key);
    }
    (void)bundle->executable();
    return 0;
}
