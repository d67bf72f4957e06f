// ClockRules: what the clock shows and how an alarm rings, from an instant; no DOM.
var ClockRules = (function () {
  "use strict";

  var twoDigits = AlarmManager.twoDigits;

  function face(now, use24HourFormat) {
    var hours = now.getHours();
    var shownHours = use24HourFormat ? hours : hours % 12 || 12;
    var hourText = twoDigits(shownHours);
    var minuteText = twoDigits(now.getMinutes());
    return {
      digits: [hourText[0], hourText[1], minuteText[0], minuteText[1]],
      meridiem: use24HourFormat ? null : hours < 12 ? "am" : "pm",
      dayCode: AlarmManager.dayCode(now),
    };
  }

  // A time as people type it: "0735", "735", "7:35" or "07:35" (a dot for the colon too),
  // also with "am" or "pm" as in 12-hour mode ("7:35pm", "7:35 PM", "12:05 a.m.").
  // Returns "HH:MM", or null for anything else: no guessing at a time nobody typed.
  function typedTime(text) {
    var match = /^(\d{1,2})[:.]?(\d{2})(?:\s*([ap])\.?\s*m\.?)?$/i.exec(String(text).trim());
    if (!match) {
      return null;
    }
    var hours = Number(match[1]);
    var minutes = Number(match[2]);
    if (match[3]) {
      if (hours < 1 || hours > 12) {
        return null;
      }
      hours = (hours % 12) + (match[3].toLowerCase() === "p" ? 12 : 0);
    }
    return hours <= 23 && minutes <= 59 ? twoDigits(hours) + ":" + match[2] : null;
  }

  // The colon is fully lit for the first half of every second.
  function colonLit(now) {
    return now.getMilliseconds() < 500;
  }

  // How loud and how an alarm rings: { soundId, startVolume, endVolume, duration }.
  function ringSound(alarm) {
    var volume = 0.7;
    if (alarm.volume !== null && typeof alarm.volume === "object") {
      volume = typeof alarm.volume.end === "number" ? alarm.volume.end : 0.7;
    } else if (typeof alarm.volume === "number") {
      volume = alarm.volume;
    }
    var fading = alarm.fadeEnabled !== false;
    return {
      soundId: alarm.sound || "gentle-rise",
      startVolume: fading ? 0.1 : volume,
      endVolume: volume,
      duration: fading ? 30 : 0,
      volume: volume,
    };
  }

  function snoozeMinutes(alarm) {
    var minutes = alarm.snooze && alarm.snooze.duration;
    return typeof minutes === "number" && minutes > 0 ? minutes : 9;
  }

  function snoozeOffered(alarm) {
    return !(alarm.snooze && alarm.snooze.enabled === false);
  }

  // The day part of the next-alarm line: "Today", "Tomorrow", a weekday name or "".
  function dayText(alarm, now) {
    var ahead = AlarmManager.daysUntilAlarm(alarm, now);
    if (ahead === null) {
      return "";
    }
    if (ahead === 0) {
      return I18n.t("today");
    }
    if (ahead === 1) {
      return I18n.t("tomorrow");
    }
    return I18n.t("weekdays.full." + AlarmManager.DAY_CODES[(now.getDay() + ahead) % 7]);
  }

  function nextAlarmLine(now) {
    var alarm = AlarmManager.getNextAlarm(now);
    if (!alarm) {
      return { text: I18n.t("noAlarmSet"), highlighted: false };
    }
    var title = alarm.label || dayText(alarm, now) || I18n.t("alarm");
    return { text: title + ", " + alarm.time, highlighted: true };
  }

  return {
    face: face,
    colonLit: colonLit,
    typedTime: typedTime,
    ringSound: ringSound,
    snoozeMinutes: snoozeMinutes,
    snoozeOffered: snoozeOffered,
    nextAlarmLine: nextAlarmLine,
  };
})();
