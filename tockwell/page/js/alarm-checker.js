// AlarmChecker: which alarm rings now. A minute the page did not see (the computer asleep, a
// stalled or replaced web process, the clock set forward) is caught up: what fell into the
// gap rings late when it is less than an hour late and is reported missed otherwise. Each
// time an alarm is due rings once at most, also across reloads and when the clock goes back.
// Pending snoozes are kept with their due time, so a reloaded page still rings them.
var AlarmChecker = (function () {
  "use strict";

  var LATE_LIMIT_MILLISECONDS = 60 * 60 * 1000;
  var MINUTE_MILLISECONDS = 60 * 1000;
  var LOOK_BACK_DAYS = 8;
  var WAKE_CALL_SECOND = 30;
  // Kept for good: the last time each alarm rang ("YYYY-MM-DDTHH:MM", local) and the
  // pending snoozes. Kept for this run of Tockwell only: the instant of the last check,
  // so a reload catches up while a new start does not ring what fell due while it was closed.
  var RUNG_KEY = "tockwell-rung-alarms";
  var SNOOZES_KEY = "tockwell-pending-snoozes";
  var RINGING_KEY = "tockwell-ringing";
  var LAST_CHECK_KEY = "tockwell-last-alarm-check";

  function dueKey(date) {
    return AlarmManager.dateText(date) + "T" + AlarmManager.minuteText(date);
  }

  function readJson(store, key, fallback) {
    try {
      var value = JSON.parse(store.read(key) || "null");
      return value === null ? fallback : value;
    } catch (error) {
      console.warn("Alarm state unreadable:", key, error);
      return fallback;
    }
  }

  function secondsOfDay(hours, minutes, seconds) {
    return hours * 3600 + minutes * 60 + seconds;
  }

  function timeParts(alarm) {
    var match = /^(\d\d):(\d\d)$/.exec(String(alarm.time));
    return match ? { hours: Number(match[1]), minutes: Number(match[2]) } : null;
  }

  // The last instant at or before now on which the alarm was due, not before the earliest.
  function latestDue(alarm, earliest, now) {
    var parts = timeParts(alarm);
    var days = AlarmManager.daysOf(alarm);
    if (!parts || days.length === 0) {
      return null;
    }
    for (var back = 0; back <= LOOK_BACK_DAYS; back += 1) {
      var due = new Date(now.getFullYear(), now.getMonth(), now.getDate() - back, parts.hours, parts.minutes, 0);
      if (due.getTime() < earliest) {
        return null;
      }
      if (due.getTime() <= now.getTime() && days.indexOf(AlarmManager.dayCode(due)) >= 0) {
        return due;
      }
    }
    return null;
  }

  // stores: { persistent, session }, each { read(key), write(key, text) }.
  function create(stores) {
    var rung = readJson(stores.persistent, RUNG_KEY, {});
    var snoozes = readJson(stores.persistent, SNOOZES_KEY, []);
    if (!Array.isArray(snoozes)) {
      snoozes = [];
    }

    function saveRung(alarms) {
      var known = {};
      alarms.forEach(function (alarm) {
        if (rung[alarm.id]) {
          known[alarm.id] = rung[alarm.id];
        }
      });
      rung = known;
      stores.persistent.write(RUNG_KEY, JSON.stringify(rung));
    }

    function saveSnoozes() {
      stores.persistent.write(SNOOZES_KEY, JSON.stringify(snoozes));
    }

    function hasRung(alarm, due) {
      return typeof rung[alarm.id] === "string" && dueKey(due) <= rung[alarm.id];
    }

    function markRung(alarm, due) {
      if (!hasRung(alarm, due)) {
        rung[alarm.id] = dueKey(due);
      }
    }

    // Where this check looks back to: the last check of this run, else only the current
    // minute; after the clock went back, only the current minute too.
    function earliestInstant(now) {
      var minuteStart = new Date(now.getFullYear(), now.getMonth(), now.getDate(), now.getHours(), now.getMinutes());
      var last = Number(stores.session.read(LAST_CHECK_KEY));
      if (!last || last > now.getTime()) {
        return minuteStart.getTime();
      }
      return Math.min(last, minuteStart.getTime());
    }

    function dueAlarms(now, alarms) {
      var earliest = earliestInstant(now);
      var found = [];
      alarms.forEach(function (alarm) {
        if (!alarm.enabled) {
          return;
        }
        var due = latestDue(alarm, earliest, now);
        if (due && !hasRung(alarm, due)) {
          found.push({ alarm: alarm, due: due, snoozed: false });
        }
      });
      snoozes.forEach(function (snooze) {
        if (snooze.due <= now.getTime()) {
          found.push({ alarm: snooze.alarm, due: new Date(snooze.due), snoozed: true });
        }
      });
      return found.sort(function (first, second) {
        return first.due.getTime() - second.due.getTime();
      });
    }

    function wakeScreenNow(now, alarms) {
      var second = now.getSeconds();
      if (second !== WAKE_CALL_SECOND) {
        return false;
      }
      var nowSeconds = secondsOfDay(now.getHours(), now.getMinutes(), second);
      return alarms.some(function (alarm) {
        var parts = timeParts(alarm);
        if (!alarm.enabled || !parts || AlarmManager.daysOf(alarm).indexOf(AlarmManager.dayCode(now)) < 0) {
          return false;
        }
        var untilAlarm = secondsOfDay(parts.hours, parts.minutes, 0) - nowSeconds;
        return untilAlarm >= 25 && untilAlarm <= 35;
      });
    }

    function settle(found) {
      if (found.snoozed) {
        snoozes = snoozes.filter(function (snooze) {
          return snooze.due !== found.due.getTime() || snooze.alarm.id !== found.alarm.id;
        });
      } else {
        markRung(found.alarm, found.due);
      }
    }

    // Returns { wakeScreen, alarm, lateMinutes, missed }: whether to light the screen now,
    // the alarm to ring (at most one per check; lateMinutes 0 when on time) and the
    // [{ alarm, time }] that are too late to ring.
    function check(now, alarms) {
      var decision = { wakeScreen: wakeScreenNow(now, alarms), alarm: null, lateMinutes: 0, missed: [] };
      var found = dueAlarms(now, alarms);
      var snoozesBefore = snoozes.length;
      // The next check looks back to what is still waiting for this ring to end.
      var checkedUpTo = now.getTime();
      found.forEach(function (entry) {
        var lateness = now.getTime() - entry.due.getTime();
        if (lateness >= LATE_LIMIT_MILLISECONDS) {
          settle(entry);
          decision.missed.push({ alarm: entry.alarm, time: AlarmManager.minuteText(entry.due) });
        } else if (decision.alarm === null) {
          settle(entry);
          decision.alarm = entry.alarm;
          decision.lateMinutes = lateness >= MINUTE_MILLISECONDS ? Math.floor(lateness / MINUTE_MILLISECONDS) : 0;
        } else {
          checkedUpTo = Math.min(checkedUpTo, entry.due.getTime() - 1);
        }
      });
      if (found.length > 0) {
        saveRung(alarms);
      }
      if (snoozes.length !== snoozesBefore) {
        saveSnoozes();
      }
      stores.session.write(LAST_CHECK_KEY, String(checkedUpTo));
      return decision;
    }

    // An alarm rung by other means (again, after a reload) counts as rung for its time.
    function noteRung(now, alarm) {
      var due = latestDue(alarm, now.getTime() - LOOK_BACK_DAYS * 24 * 60 * MINUTE_MILLISECONDS, now);
      if (due) {
        markRung(alarm, due);
        stores.persistent.write(RUNG_KEY, JSON.stringify(rung));
      }
    }

    function addSnooze(alarm, dueMilliseconds) {
      snoozes.push({ due: dueMilliseconds, alarm: alarm });
      saveSnoozes();
    }

    // The alarm ringing now and since when, kept so that a ring restarted after a reload
    // goes on where it was; null clears it.
    function noteRinging(alarm, startedMilliseconds) {
      stores.persistent.write(
        RINGING_KEY,
        alarm === null ? "null" : JSON.stringify({ id: alarm.id, started: startedMilliseconds }),
      );
    }

    // When the alarm with that id started ringing, or null when it was not ringing.
    function ringingSince(id) {
      var ringing = readJson(stores.persistent, RINGING_KEY, null);
      return ringing && ringing.id === id && typeof ringing.started === "number" ? ringing.started : null;
    }

    return {
      check: check,
      noteRung: noteRung,
      addSnooze: addSnooze,
      noteRinging: noteRinging,
      ringingSince: ringingSince,
    };
  }

  // The page's own stores: local storage for good, session storage for this run.
  function pageStores() {
    function over(backend) {
      return {
        read: function (key) {
          try {
            return backend().getItem(key);
          } catch (error) {
            console.error("Load error:", error);
            return null;
          }
        },
        write: function (key, text) {
          try {
            backend().setItem(key, text);
          } catch (error) {
            console.error("Save error:", error);
          }
        },
      };
    }
    return {
      persistent: over(function () {
        return globalThis.localStorage;
      }),
      session: over(function () {
        return globalThis.sessionStorage;
      }),
    };
  }

  return { create: create, pageStores: pageStores };
})();
