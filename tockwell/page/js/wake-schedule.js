// WakeSchedule: keeps the wake helper's schedule in step with the next alarm.
var WakeSchedule = (function () {
  "use strict";

  // Local wall-clock date and time of the alarm's next ring, "YYYY-MM-DDTHH:MM:00".
  function nextWakeText(alarm, now) {
    var parts = String(alarm.time).split(":");
    var ahead = AlarmManager.daysUntilAlarm(alarm, now) || 0;
    // Calendar arithmetic: a daylight-saving change keeps the wall-clock time.
    var wake = new Date(
      now.getFullYear(),
      now.getMonth(),
      now.getDate() + ahead,
      Number(parts[0]),
      Number(parts[1]),
      0,
    );
    return AlarmManager.dateText(wake) + "T" + AlarmManager.minuteText(wake) + ":00";
  }

  function scheduleFor(now) {
    var alarm = AlarmManager.getNextAlarm(now);
    if (!alarm) {
      return { nextWake: null, alarmTime: null, label: null };
    }
    return { nextWake: nextWakeText(alarm, now), alarmTime: alarm.time, label: alarm.label || I18n.t("alarm") };
  }

  // Writes nothing while no helper is installed, so the file stays as it was.
  async function synchronize(bridge, now) {
    if (!bridge.isAvailable()) {
      return;
    }
    try {
      var installed = await bridge.invoke("is_wake_helper_installed");
      if (!installed) {
        return;
      }
      var answer = await bridge.invoke("update_wake_schedule", scheduleFor(now || new Date()));
      console.log(answer);
    } catch (error) {
      console.error("Wake schedule error:", error);
    }
  }

  return { scheduleFor: scheduleFor, synchronize: synchronize };
})();
