// The root wake helper reading a schedule file that any local user may have written: it
// never crashes, and it sets an alarm only ahead of now and at most a year ahead. The first
// byte chooses whether the hardware clock keeps local time.
#include "fuzz/FuzzSupport.h"
#include "platform/core/Files.h"
#include "tockwell/helper/WakeHelperDaemon.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    namespace fs = std::filesystem;
    const fs::path root = fuzzing::scratchFolder() / "helper";
    tockwell::HelperOptions options;
    options.dataFolder = root / "data";
    options.logFolder = options.dataFolder;
    options.rtcAlarm = root / "wakealarm";
    options.adjtime = root / "adjtime";
    fuzzing::plantFile(options.adjtime,
                       data[0] % 2 == 0 ? "0.0 0 0.0\n0\nUTC\n" : "0.0 0 0.0\n0\nLOCAL\n");
    fuzzing::plantFile(options.rtcAlarm, "");
    fuzzing::plantFile(options.scheduleFile(), fuzzing::text(data + 1, size - 1));
    std::error_code ignored;
    fs::remove(options.logFile(), ignored);

    // 24 December 2026, 05:00 UTC.
    const auto now = std::chrono::system_clock::from_time_t(1798088400);
    tockwell::WakeHelperDaemon helper(options, [now] { return now; });
    helper.refresh();

    const auto alarm = core::readFile(options.rtcAlarm);
    fuzzing::check(alarm.has_value(), "the alarm file stays readable");
    const long long value = alarm->empty() ? 0 : std::stoll(*alarm);
    const long long nowSeconds = 1798088400;
    // A local-time hardware clock is off by the zone's offset, at most a day.
    fuzzing::check(value == 0 ||
                       (value > nowSeconds - 86400 && value <= nowSeconds + 367LL * 86400),
                   "an alarm lies ahead and at most a year away");
    return 0;
}
