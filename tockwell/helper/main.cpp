// TockwellWakeHelper: the root daemon that wakes the machine from suspend before the next
// alarm in the alarm clock's schedule file.
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "tockwell/helper/HelperOptions.h"
#include "tockwell/helper/ScheduleWatcher.h"
#include "tockwell/helper/WakeHelperDaemon.h"
#include "tockwell/wake/WakeGeneration.h"

#include <iostream>

int main(int argumentCount, char** argumentValues) {
    core::setLogProgramName("TockwellWakeHelper");
    const std::vector<std::string> arguments(argumentValues + 1, argumentValues + argumentCount);
    const auto commandLine = tockwell::parseHelperCommandLine(
        arguments, tockwell::currentWakeGeneration(core::Paths::fromProcessEnvironment()));
    if (!commandLine) {
        std::cerr << "TockwellWakeHelper: " << commandLine.error().message << "\n"
                  << tockwell::helperUsage();
        // A bad command line exits with 2, while a watcher that can't be created exits with 1.
        return 2;
    }
    if (commandLine->action == tockwell::HelperAction::ShowUsage) {
        std::cout << tockwell::helperUsage();
        return 0;
    }
    if (commandLine->action == tockwell::HelperAction::ShowVersion) {
        // The literals are joined at compile time, so TOCKWELL_VERSION has to be defined as a
        // quoted string.
        std::cout << "TockwellWakeHelper " TOCKWELL_VERSION "\n";
        return 0;
    }
    const tockwell::HelperOptions& options = commandLine->options;
    // Created before the first refresh, so a schedule change or stop signal that arrives during it
    // is kept until run starts polling.
    auto watcher = tockwell::ScheduleWatcher::create(options.scheduleFile(), options.recheck);
    if (!watcher) {
        core::logError(watcher.error().message);
        return 1;
    }
    tockwell::WakeHelperDaemon daemon(options, std::chrono::system_clock::now);
    daemon.report("Started; following " + options.scheduleFile().string() + ", wake alarm " +
                  options.rtcAlarm.string());
    // run calls back only after a settled change or a full recheck interval, so without this call
    // an existing schedule would wait up to that long.
    daemon.refresh();
    // The callback holds a reference to daemon, which stays valid because run returns before main
    // does.
    watcher->run([&daemon] { daemon.refresh(); });
    daemon.report("Stopped");
    return 0;
}
