#include "tockwell/native/CommandSet.h"

#include "tockwell/native/CommandArguments.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tockwell {
namespace {

using Prepared = std::expected<PreparedCommand, std::string>;
using Preparer = Prepared (*)(const CommandArguments& arguments, CommandServices services);

// More minutes than this would not fit the seconds in 32 bits.
constexpr std::uint64_t maximumSleepPreventionMinutes =
    std::numeric_limits<std::uint32_t>::max() / 60;
constexpr std::uint64_t maximumWindowSidePoints = 16384;

PreparedCommand onMainThread(std::function<CommandResult()> run) {
    return {Execution::mainThread, std::move(run)};
}

PreparedCommand onWorkerThread(std::function<CommandResult()> run) {
    return {Execution::workerThread, std::move(run)};
}

PreparedCommand atOnce(std::function<CommandResult()> run) {
    return {Execution::atOnce, std::move(run)};
}

CommandResult nullOr(const std::expected<void, std::string>& outcome) {
    if (!outcome) {
        return std::unexpected(outcome.error());
    }
    return core::Json(nullptr);
}

Prepared wakeScreen(const CommandArguments&, CommandServices services) {
    return onMainThread([power = &services.power]() -> CommandResult {
        if (auto woken = power->wakeDisplay(); !woken) {
            return std::unexpected("Error: " + woken.error());
        }
        return core::Json("Screen awakened");
    });
}

Prepared preventSleep(const CommandArguments& arguments, CommandServices services) {
    auto minutes = arguments.unsignedInteger("minutes", maximumSleepPreventionMinutes);
    if (!minutes) {
        return std::unexpected(minutes.error());
    }
    return onMainThread([power = &services.power, minutes = *minutes]() -> CommandResult {
        if (auto kept = power->keepDisplayAwake(minutes * 60); !kept) {
            return std::unexpected("Error: " + kept.error());
        }
        return core::Json("Sleep prevented for " + std::to_string(minutes) + " minutes");
    });
}

Prepared scheduleWake(const CommandArguments& arguments, CommandServices services) {
    constexpr std::uint64_t byteMaximum = std::numeric_limits<std::uint8_t>::max();
    auto hour = arguments.unsignedInteger("hour", byteMaximum);
    if (!hour) {
        return std::unexpected(hour.error());
    }
    auto minute = arguments.unsignedInteger("minute", byteMaximum);
    if (!minute) {
        return std::unexpected(minute.error());
    }
    return onMainThread(
        [wake = &services.wake, hour = static_cast<std::uint8_t>(*hour),
         minute = static_cast<std::uint8_t>(*minute)] { return wake->scheduleWake(hour, minute); });
}

Prepared updateWakeSchedule(const CommandArguments& arguments, CommandServices services) {
    auto nextWake = arguments.optionalText("nextWake");
    if (!nextWake) {
        return std::unexpected(nextWake.error());
    }
    auto alarmTime = arguments.optionalText("alarmTime");
    if (!alarmTime) {
        return std::unexpected(alarmTime.error());
    }
    auto label = arguments.optionalText("label");
    if (!label) {
        return std::unexpected(label.error());
    }
    return onMainThread(
        [wake = &services.wake, nextWake = *nextWake, alarmTime = *alarmTime, label = *label] {
            return wake->updateWakeSchedule(nextWake, alarmTime, label);
        });
}

Prepared installWakeHelper(const CommandArguments&, CommandServices services) {
    return onWorkerThread([wake = &services.wake] { return wake->installWakeHelper(); });
}

Prepared uninstallWakeHelper(const CommandArguments&, CommandServices services) {
    return onWorkerThread([wake = &services.wake] { return wake->uninstallWakeHelper(); });
}

Prepared isWakeHelperInstalled(const CommandArguments&, CommandServices services) {
    return onMainThread([wake = &services.wake] {
        return CommandResult(core::Json(wake->isWakeHelperInstalled()));
    });
}

Prepared getWakeHelperStatus(const CommandArguments&, CommandServices services) {
    return onWorkerThread(
        [wake = &services.wake] { return CommandResult(wake->getWakeHelperStatus()); });
}

// The page asks before it offers sleep prevention; nothing here needs a permission.
Prepared checkSleepPermission(const CommandArguments&, CommandServices) {
    return onMainThread([] { return CommandResult(core::Json(true)); });
}

Prepared setMenuLanguage(const CommandArguments& arguments, CommandServices services) {
    auto language = arguments.text("language");
    if (!language) {
        return std::unexpected(language.error());
    }
    return onMainThread([shell = &services.shell, language = *language] {
        return nullOr(shell->setMenuLanguage(language));
    });
}

Prepared windowClose(const CommandArguments&, CommandServices services) {
    return atOnce([shell = &services.shell] {
        shell->closeWindow();
        return CommandResult(core::Json(nullptr));
    });
}

Prepared windowHide(const CommandArguments&, CommandServices services) {
    return atOnce([shell = &services.shell] {
        shell->hideWindow();
        return CommandResult(core::Json(nullptr));
    });
}

Prepared windowStartDragging(const CommandArguments&, CommandServices services) {
    return atOnce([shell = &services.shell] {
        shell->startDragging();
        return CommandResult(core::Json(nullptr));
    });
}

core::Json monitorJson(const MonitorArea& monitor) {
    const core::Rect& area = monitor.workArea;
    return {{"workArea",
             {{"x", area.origin.x},
              {"y", area.origin.y},
              {"width", area.size.width},
              {"height", area.size.height}}},
            {"scaleFactor", monitor.scaleFactor}};
}

Prepared windowCurrentMonitor(const CommandArguments&, CommandServices services) {
    return atOnce([shell = &services.shell] {
        const auto monitor = shell->currentMonitor();
        return CommandResult(monitor ? monitorJson(*monitor) : core::Json(nullptr));
    });
}

Prepared windowInnerSize(const CommandArguments&, CommandServices services) {
    return atOnce([shell = &services.shell] {
        const core::Size size = shell->innerSize();
        return CommandResult(core::Json{{"width", size.width}, {"height", size.height}});
    });
}

Prepared windowSetSize(const CommandArguments& arguments, CommandServices services) {
    auto width = arguments.unsignedInteger("width", maximumWindowSidePoints, 1);
    if (!width) {
        return std::unexpected(width.error());
    }
    auto height = arguments.unsignedInteger("height", maximumWindowSidePoints, 1);
    if (!height) {
        return std::unexpected(height.error());
    }
    const core::Size size{static_cast<double>(*width), static_cast<double>(*height)};
    return atOnce([shell = &services.shell, size] { return nullOr(shell->setSize(size)); });
}

Prepared alarmRinging(const CommandArguments& arguments, CommandServices services) {
    RingingAlarm alarm;
    for (auto [name, field] : {std::pair{"id", &alarm.id}, std::pair{"time", &alarm.time},
                               std::pair{"label", &alarm.label}}) {
        auto value = arguments.text(name);
        if (!value) {
            return std::unexpected(value.error());
        }
        *field = std::move(*value);
    }
    auto snoozeOffered = arguments.boolean("snoozeOffered");
    if (!snoozeOffered) {
        return std::unexpected(snoozeOffered.error());
    }
    alarm.snoozeOffered = *snoozeOffered;
    return atOnce([shell = &services.shell, alarm] {
        shell->alarmRinging(alarm);
        return CommandResult(core::Json(nullptr));
    });
}

Prepared alarmEnded(const CommandArguments&, CommandServices services) {
    return atOnce([shell = &services.shell] {
        shell->alarmEnded();
        return CommandResult(core::Json(nullptr));
    });
}

struct CommandEntry {
    std::string_view name;
    Preparer prepare;
};

constexpr std::array<CommandEntry, 18> commands{{
    {"wake_screen", wakeScreen},
    {"prevent_sleep", preventSleep},
    {"schedule_wake", scheduleWake},
    {"update_wake_schedule", updateWakeSchedule},
    {"install_wake_helper", installWakeHelper},
    {"uninstall_wake_helper", uninstallWakeHelper},
    {"is_wake_helper_installed", isWakeHelperInstalled},
    {"get_wake_helper_status", getWakeHelperStatus},
    {"check_sleep_permission", checkSleepPermission},
    {"set_menu_language", setMenuLanguage},
    {"window_close", windowClose},
    {"window_hide", windowHide},
    {"window_start_dragging", windowStartDragging},
    {"window_current_monitor", windowCurrentMonitor},
    {"window_inner_size", windowInnerSize},
    {"window_set_size", windowSetSize},
    {"alarm_ringing", alarmRinging},
    {"alarm_ended", alarmEnded},
}};

} // namespace

std::expected<PreparedCommand, std::string> prepareCommand(const CommandCall& call,
                                                           CommandServices services) {
    for (const CommandEntry& entry : commands) {
        if (entry.name == call.name) {
            return entry.prepare(CommandArguments(call.arguments, call.name), services);
        }
    }
    return std::unexpected("Unknown command \"" + call.name + "\"");
}

} // namespace tockwell
