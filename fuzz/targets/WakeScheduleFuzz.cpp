// The schedule file as the app and the alarm desklet read it (anyone may write it): parsing
// never crashes, and what parses writes back in a form that parses to the same record.
#include "fuzz/FuzzSupport.h"
#include "tockwell/wake/WakeSchedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto schedule = tockwell::parseWakeSchedule(fuzzing::text(data, size));
    if (!schedule) {
        return 0;
    }
    const auto written = tockwell::serializeWakeSchedule(*schedule);
    if (!written) {
        return 0; // text that is not UTF-8 is refused, never written
    }
    const auto reread = tockwell::parseWakeSchedule(*written);
    fuzzing::check(reread.has_value() && *reread == *schedule, "a written schedule reads back");
    return 0;
}
