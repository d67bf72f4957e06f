/*
 * Looks a command name up in a table and lets its preparer read the arguments, so that a bad one
 * is refused before anything acts. A preparer returns a closure holding copies of the values and
 * pointers to the services, together with the place where it is to run. CommandQueue later runs
 * that closure: at-once commands skip the queue, the others take turns. Power, wake and sound work
 * is queued, so under one queue no two of those calls overlap, and the shell is never called from
 * a worker.
 */
#include "tockwell/native/CommandSet.h"

#include "platform/core/Log.h"
#include "tockwell/native/CommandArguments.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tockwell {
namespace {

using Prepared = std::expected<PreparedCommand, std::string>;
using Preparer = Prepared (*)(const CommandArguments& arguments, CommandServices services);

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

// Success carries no value and becomes JSON null; the error text passes through unchanged.
CommandResult nullOr(const std::expected<void, std::string>& outcome) {
    if (!outcome) {
        return std::unexpected(outcome.error());
    }
    return core::Json(nullptr);
}

Prepared wakeScreen(const CommandArguments&, CommandServices services) {
    // services is a by-value copy that ends with this function, but &services.power gives the
    // address of the DisplayPower it refers to, not of the reference member. The pointer therefore
    // stays good as long as that object lives. The other preparers capture their services the same
    // way.
    return onMainThread([power = &services.power]() -> CommandResult {
        if (auto woken = power->wakeDisplay(); !woken) {
            return std::unexpected("Error: " + woken.error());
        }
        return core::Json("Screen awakened");
    });
}

core::Json keepAwakeJson(const KeepAwakeStatus& status) {
    // An empty service or reason reaches the page as null.
    const auto textOrNull = [](const std::string& text) {
        return text.empty() ? core::Json(nullptr) : core::Json(text);
    };
    return {{"held", status.held},
            {"service", textOrNull(status.service)},
            {"reason", textOrNull(status.reason)}};
}

// D-Bus calls to the inhibitor services can take a while on a slow bus.
Prepared keepAwake(const CommandArguments& arguments, CommandServices services) {
    auto enabled = arguments.boolean("enabled");
    if (!enabled) {
        return std::unexpected(enabled.error());
    }
    return onWorkerThread([power = &services.power, wanted = *enabled] {
        return CommandResult(keepAwakeJson(power->setKeepAwake(wanted)));
    });
}

// The page's audio context state while it rings ("running" when it plays) counts as much
// as an output that opens.
Prepared checkSoundOutput(const CommandArguments& arguments, CommandServices services) {
    auto pageAudio = arguments.optionalText("pageAudio");
    if (!pageAudio) {
        return std::unexpected(pageAudio.error());
    }
    return onWorkerThread([sound = &services.sound, pageAudio = *pageAudio]() -> CommandResult {
        auto output = sound->findOutput();
        // A failure of findOutput gives the reason first; the page's own state is weighed only
        // when an output opened.
        std::string reason = output ? "" : output.error();
        // An absent or null pageAudio skips this test. With "suspended" and an output that opens,
        // the reason becomes "the page's audio does not run (suspended)", and the answer has
        // available false and output null.
        if (output && pageAudio && *pageAudio != "running") {
            reason = "the page's audio does not run (" + *pageAudio + ")";
        }
        if (!reason.empty()) {
            core::logWarning("no sound output: " + reason);
            // Having no sound is a successful answer with available false, not a rejection, so the
            // page reads the reason from the value.
            return core::Json{{"available", false}, {"output", nullptr}, {"reason", reason}};
        }
        return core::Json{{"available", true}, {"output", *output}, {"reason", nullptr}};
    });
}

Prepared alarmsChanged(const CommandArguments& arguments, CommandServices services) {
    auto anyEnabled = arguments.boolean("anyEnabled");
    if (!anyEnabled) {
        return std::unexpected(anyEnabled.error());
    }
    // Acts at once, so the shell learns of the change even while a worker command holds up the
    // queue.
    return atOnce([shell = &services.shell, anyEnabled = *anyEnabled] {
        shell->setAlarmsEnabled(anyEnabled);
        return CommandResult(core::Json(nullptr));
    });
}

Prepared showNotice(const CommandArguments& arguments, CommandServices services) {
    std::string id;
    std::string title;
    std::string body;
    // The pairs point at the locals above, so one loop fills them in order and the first missing
    // or ill-typed field ends it. All three must be present, though empty text passes.
    for (auto [name, field] :
         {std::pair{"id", &id}, std::pair{"title", &title}, std::pair{"body", &body}}) {
        auto value = arguments.text(name);
        if (!value) {
            return std::unexpected(value.error());
        }
        *field = std::move(*value);
    }
    // The texts are captured by copy because the closure outlives these locals.
    return atOnce([shell = &services.shell, id, title, body] {
        shell->showNotice(id, title, body);
        return CommandResult(core::Json(nullptr));
    });
}

Prepared scheduleWake(const CommandArguments& arguments, CommandServices services) {
    // The limit is what std::uint8_t can hold, so the casts below lose nothing: 255 passes and 256
    // is refused. It is no clock check: an hour of 24 goes on to wake->scheduleWake.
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

// Each argument may be absent or null and is then handed on as an empty optional; only a value of
// another type is refused. How the texts are written is not checked here.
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
    // Taking its turn in the queue means that an install or uninstall sent earlier has been
    // answered before this looks.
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

// Any text passes the check here; a refusal of the code itself comes from the shell when the
// closure runs.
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
    // Waiting behind a worker command could let the button be released before the move starts.
    return atOnce([shell = &services.shell] {
        shell->startDragging();
        return CommandResult(core::Json(nullptr));
    });
}

// Braced pairs that start with a string become JSON objects, so the result is an object with a
// nested "workArea" object beside "scaleFactor".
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
        // An unknown monitor is a successful null, not an error.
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
    // The maximum comes before the minimum in the parameter list, so this allows 1 to 16384 and
    // refuses 0.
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
    auto note = arguments.optionalText("note");
    if (!note) {
        return std::unexpected(note.error());
    }
    // Absent, null and empty notes all arrive as an empty string, so the shell cannot tell them
    // apart.
    alarm.note = note->value_or("");
    // At once, like alarm_ended, so the two reach the shell in the order they were submitted and
    // no worker command delays them.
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

// The size is written by hand and must follow the list: one entry too many does not compile, and
// one too few leaves an entry whose prepare is null. Names must be unique, because the search in
// prepareCommand stops at the first match.
constexpr std::array<CommandEntry, 21> commands{{
    {"wake_screen", wakeScreen},
    {"keep_awake", keepAwake},
    {"check_sound_output", checkSoundOutput},
    {"show_notice", showNotice},
    {"alarms_changed", alarmsChanged},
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
            // The temporary CommandArguments refers to call.arguments only during this call. The
            // closure holds its own copies, so call need not outlive it, but the objects behind
            // services must.
            return entry.prepare(CommandArguments(call.arguments, call.name), services);
        }
    }
    return std::unexpected("Unknown command \"" + call.name + "\"");
}

} // namespace tockwell
