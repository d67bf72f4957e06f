// AlarmManager: the alarm records in memory, written whole to PageStorage after every change,
// and which alarm comes next. A stored list that cannot be read is never overwritten.
var AlarmManager = (function () {
  "use strict";

  var STORE_KEY = "zerazi-viz-alarms";
  var DAMAGED_KEY_PREFIX = STORE_KEY + "-damaged-";
  // Sunday first: index 0-6 equals Date.getDay().
  var DAY_CODES = ["so", "mo", "di", "mi", "do", "fr", "sa"];
  var WORKING_DAYS = ["mo", "di", "mi", "do", "fr"];

  var alarms = [];
  // False while the stored list could not be read at all; writing then would replace
  // records we have never seen.
  var storeReadable = true;

  function isRecord(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value);
  }

  function absentOr(value, type) {
    return value === undefined || value === null || typeof value === type;
  }

  // A record the page can show and ring in full: an id, a time "HH:MM", and every other
  // field either absent or of its type. Anything else would ring without its label, its
  // notification or its window, or not at all.
  function isUsableRecord(value) {
    return (
      isRecord(value) &&
      typeof value.id === "string" &&
      value.id !== "" &&
      typeof value.time === "string" &&
      /^([01]\d|2[0-3]):[0-5]\d$/.test(value.time) &&
      absentOr(value.enabled, "boolean") &&
      (value.days === undefined ||
        (Array.isArray(value.days) &&
          value.days.every(function (day) {
            return DAY_CODES.indexOf(day) >= 0;
          }))) &&
      absentOr(value.label, "string") &&
      absentOr(value.sound, "string") &&
      absentOr(value.repeatType, "string") &&
      absentOr(value.fadeEnabled, "boolean") &&
      (absentOr(value.volume, "number") || isRecord(value.volume)) &&
      (absentOr(value.snooze, "undefined") || isRecord(value.snooze))
    );
  }

  // The usable records; each damaged one is reported and left out.
  function usableRecords(list) {
    return list.filter(function (value) {
      if (isUsableRecord(value)) {
        return true;
      }
      console.warn("Skipped a damaged alarm record:", JSON.stringify(value));
      return false;
    });
  }

  function randomPart() {
    var characters = "";
    while (characters.length < 9) {
      characters += Math.random().toString(36).slice(2);
    }
    return characters.slice(0, 9);
  }

  function newId() {
    return "alarm-" + Date.now() + "-" + randomPart();
  }

  function twoDigits(number) {
    return String(number).padStart(2, "0");
  }

  function minuteText(date) {
    return twoDigits(date.getHours()) + ":" + twoDigits(date.getMinutes());
  }

  function dayCode(date) {
    return DAY_CODES[date.getDay()];
  }

  function daysOf(alarm) {
    return Array.isArray(alarm.days) ? alarm.days : [];
  }

  function timeOf(alarm) {
    return typeof alarm.time === "string" ? alarm.time : "";
  }

  function byTime(first, second) {
    var firstTime = timeOf(first);
    var secondTime = timeOf(second);
    return firstTime < secondTime ? -1 : firstTime > secondTime ? 1 : 0;
  }

  // A key that no earlier copy uses, even one set aside in the same millisecond.
  function unusedDamagedKey() {
    var stem = DAMAGED_KEY_PREFIX + Date.now();
    var key = stem;
    for (var attempt = 1; ["present", "damaged"].indexOf(PageStorage.read(key).state) >= 0; attempt += 1) {
      key = stem + "-" + attempt;
    }
    return key;
  }

  // Keeps a copy of unreadable stored text under a key of its own before the list is
  // rebuilt, so a later write cannot destroy it.
  function setAside(text) {
    var key = unusedDamagedKey();
    if (PageStorage.set(key, text)) {
      console.warn("Damaged alarm list kept under", PageStorage.PREFIX + key);
      return true;
    }
    return false;
  }

  function load() {
    var result = PageStorage.read(STORE_KEY);
    if (result.state === "unavailable") {
      storeReadable = false;
      alarms = [];
      return;
    }
    storeReadable = true;
    if (result.state === "absent") {
      alarms = [];
      return;
    }
    var list = Array.isArray(result.value) ? result.value : [];
    var records = usableRecords(list);
    if (result.state === "damaged" || !Array.isArray(result.value) || records.length !== list.length) {
      storeReadable = setAside(result.text);
      if (storeReadable && records.length === 0) {
        PageStorage.remove(STORE_KEY);
      }
    }
    alarms = records;
  }

  // Merges records that appeared in storage since an unreadable start, then writes.
  function save() {
    if (!storeReadable) {
      var inMemory = alarms;
      load();
      if (!storeReadable) {
        alarms = inMemory;
        console.error("Save error:", "the stored alarm list cannot be read");
        return false;
      }
      var known = new Set(
        inMemory.map(function (alarm) {
          return alarm.id;
        }),
      );
      alarms = inMemory.concat(
        alarms.filter(function (alarm) {
          return !known.has(alarm.id);
        }),
      );
    }
    return PageStorage.set(STORE_KEY, alarms);
  }

  function getAlarms() {
    if (alarms.length === 0) {
      load();
    }
    return alarms.slice().sort(byTime);
  }

  function getAlarm(id) {
    return alarms.find(function (alarm) {
      return alarm.id === id;
    });
  }

  function numberOr(value, fallback) {
    return typeof value === "number" && !Number.isNaN(value) ? value : fallback;
  }

  function addAlarm(data) {
    var given = isRecord(data) ? data : {};
    var volume = isRecord(given.volume) ? given.volume : {};
    var snooze = isRecord(given.snooze) ? given.snooze : {};
    var snoozeMinutes = numberOr(snooze.duration, 0);
    var record = {
      id: newId(),
      time: typeof given.time === "string" && given.time ? given.time : "07:00",
      label: typeof given.label === "string" ? given.label : "",
      enabled: given.enabled !== false,
      repeatType: given.repeatType || "recurring",
      days: Array.isArray(given.days) ? given.days.slice() : WORKING_DAYS.slice(),
      sound: given.sound || "alarm1",
      volume: {
        start: numberOr(volume.start, 0.1),
        end: numberOr(volume.end, 1.0),
        duration: numberOr(volume.duration, 30),
      },
      fadeEnabled: given.fadeEnabled !== false,
      snooze: {
        enabled: snooze.enabled !== false,
        duration: snoozeMinutes === 0 ? 5 : snoozeMinutes,
      },
      createdAt: new Date().toISOString(),
    };
    alarms.push(record);
    save();
    return record;
  }

  function updateAlarm(id, updates) {
    var index = alarms.findIndex(function (alarm) {
      return alarm.id === id;
    });
    if (index < 0) {
      return undefined;
    }
    var old = alarms[index];
    var changes = isRecord(updates) ? updates : {};
    var merged = Object.assign({}, old, changes);
    merged.id = old.id;
    merged.volume = Object.assign(
      {},
      isRecord(old.volume) ? old.volume : {},
      isRecord(changes.volume) ? changes.volume : {},
    );
    merged.snooze = Object.assign(
      {},
      isRecord(old.snooze) ? old.snooze : {},
      isRecord(changes.snooze) ? changes.snooze : {},
    );
    merged.repeatType = changes.repeatType || old.repeatType || "recurring";
    merged.updatedAt = new Date().toISOString();
    alarms[index] = merged;
    save();
    return merged;
  }

  function deleteAlarm(id) {
    var index = alarms.findIndex(function (alarm) {
      return alarm.id === id;
    });
    if (index < 0) {
      return false;
    }
    alarms.splice(index, 1);
    save();
    return true;
  }

  function toggleAlarm(id) {
    var alarm = getAlarm(id);
    return alarm ? updateAlarm(id, { enabled: !alarm.enabled }) : undefined;
  }

  // Whole days from now until the alarm next rings: 0 for later today, else 1-7;
  // null when it has no day at all.
  function daysUntilAlarm(alarm, now) {
    var days = daysOf(alarm);
    var today = now.getDay();
    if (days.indexOf(DAY_CODES[today]) >= 0 && timeOf(alarm) > minuteText(now)) {
      return 0;
    }
    for (var ahead = 1; ahead <= 7; ahead += 1) {
      if (days.indexOf(DAY_CODES[(today + ahead) % 7]) >= 0) {
        return ahead;
      }
    }
    return null;
  }

  function getNextAlarm(now) {
    var instant = now || new Date();
    var candidates = getAlarms().filter(function (alarm) {
      return alarm.enabled && daysOf(alarm).length > 0;
    });
    if (candidates.length === 0) {
      return null;
    }
    for (var ahead = 0; ahead <= 7; ahead += 1) {
      var found = candidates.find(function (alarm) {
        return daysUntilAlarm(alarm, instant) === ahead;
      });
      if (found) {
        return found;
      }
    }
    return candidates[0];
  }

  function clearAllAlarms() {
    alarms = [];
    save();
  }

  function exportAlarms() {
    return JSON.stringify(alarms, null, 2);
  }

  function importAlarms(text) {
    var list;
    try {
      list = JSON.parse(text);
      if (!Array.isArray(list)) {
        throw new TypeError("the text is not a list of alarms");
      }
    } catch (error) {
      console.error("Import failed:", error);
      return false;
    }
    alarms = usableRecords(
      list.filter(isRecord).map(function (alarm) {
        return alarm.id ? alarm : Object.assign({}, alarm, { id: newId() });
      }),
    );
    save();
    return true;
  }

  load();

  return {
    DAY_CODES: DAY_CODES,
    twoDigits: twoDigits,
    minuteText: minuteText,
    dayCode: dayCode,
    daysOf: daysOf,
    daysUntilAlarm: daysUntilAlarm,
    getAlarms: getAlarms,
    getAlarm: getAlarm,
    addAlarm: addAlarm,
    updateAlarm: updateAlarm,
    deleteAlarm: deleteAlarm,
    toggleAlarm: toggleAlarm,
    getNextAlarm: getNextAlarm,
    clearAllAlarms: clearAllAlarms,
    exportAlarms: exportAlarms,
    importAlarms: importAlarms,
  };
})();
