// The page's controller: the native bridge, the rules of the clock and the alarm check,
// the view that owns the DOM, and the one place that starts and wires the page modules.

// NativeBridge: named commands to the native shell; every call a promise with a time-out.
var NativeBridge = (function () {
  "use strict";

  var DEFAULT_TIMEOUT_MILLISECONDS = 30 * 1000;
  // The install commands wait for an administrator's password dialog.
  var LONG_TIMEOUT_MILLISECONDS = 10 * 60 * 1000;
  var LONG_COMMANDS = ["install_wake_helper", "uninstall_wake_helper"];

  function handler() {
    var webkit = globalThis.webkit;
    return webkit && webkit.messageHandlers && webkit.messageHandlers.tockwell;
  }

  function isAvailable() {
    return Boolean(handler());
  }

  function asError(reason) {
    return reason instanceof Error ? reason : new Error(String(reason));
  }

  function invoke(name, args) {
    var target = handler();
    if (!target) {
      return Promise.reject(new Error("The native interface is unavailable"));
    }
    var limit = LONG_COMMANDS.indexOf(name) >= 0 ? LONG_TIMEOUT_MILLISECONDS : DEFAULT_TIMEOUT_MILLISECONDS;
    return new Promise(function (resolve, reject) {
      var timer = setTimeout(function () {
        reject(new Error("No answer to " + name + " within " + limit / 1000 + " s"));
      }, limit);
      // Arguments travel as JSON text: a value the bridge cannot clone would leave the
      // promise unsettled for ever.
      Promise.resolve()
        .then(function () {
          return target.postMessage(JSON.stringify({ command: name, args: args || {} }));
        })
        .then(
          function (value) {
            clearTimeout(timer);
            resolve(value);
          },
          function (reason) {
            clearTimeout(timer);
            reject(asError(reason));
          },
        );
    });
  }

  // The window operations the scale control needs, or null in an ordinary browser.
  function windowOperations() {
    if (!isAvailable()) {
      return null;
    }
    return {
      currentMonitor: function () {
        return invoke("window_current_monitor");
      },
      setSize: function (size) {
        return invoke("window_set_size", { width: size.width, height: size.height });
      },
    };
  }

  return { isAvailable: isAvailable, invoke: invoke, windowOperations: windowOperations };
})();

// ClockRules: what the clock shows and which alarm is due, from an instant; no DOM.
var ClockRules = (function () {
  "use strict";

  var WAKE_CALL_SECOND = 30;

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

  function secondsOfDay(hours, minutes, seconds) {
    return hours * 3600 + minutes * 60 + seconds;
  }

  // Remembers which alarms rang in the current minute, so each rings once per minute.
  function createAlarmChecker() {
    var minuteKey = null;
    var triggered = new Set();

    // Returns { wakeScreen, alarm }: whether to light the screen now, and the alarm to
    // ring (at most one per check).
    function check(now, alarms) {
      var minute = AlarmManager.minuteText(now);
      var today = AlarmManager.dayCode(now);
      var second = now.getSeconds();
      var key = minute + "-" + today;
      if (key !== minuteKey) {
        minuteKey = key;
        triggered.clear();
      }
      var decision = { wakeScreen: false, alarm: null };
      var nowSeconds = secondsOfDay(now.getHours(), now.getMinutes(), second);
      for (var index = 0; index < alarms.length; index += 1) {
        var alarm = alarms[index];
        if (!alarm.enabled || AlarmManager.daysOf(alarm).indexOf(today) < 0) {
          continue;
        }
        var parts = String(alarm.time).split(":");
        var untilAlarm = secondsOfDay(Number(parts[0]), Number(parts[1]), 0) - nowSeconds;
        if (untilAlarm >= 25 && untilAlarm <= 35 && second === WAKE_CALL_SECOND) {
          decision.wakeScreen = true;
        }
        if (alarm.time === minute && !triggered.has(alarm.id)) {
          triggered.add(alarm.id);
          decision.alarm = alarm;
          break;
        }
      }
      return decision;
    }

    return { check: check };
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
    createAlarmChecker: createAlarmChecker,
    ringSound: ringSound,
    snoozeMinutes: snoozeMinutes,
    snoozeOffered: snoozeOffered,
    nextAlarmLine: nextAlarmLine,
  };
})();

// WakeSchedule: keeps the wake helper's schedule in step with the next alarm.
var WakeSchedule = (function () {
  "use strict";

  var twoDigits = AlarmManager.twoDigits;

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
    return (
      wake.getFullYear() +
      "-" +
      twoDigits(wake.getMonth() + 1) +
      "-" +
      twoDigits(wake.getDate()) +
      "T" +
      twoDigits(wake.getHours()) +
      ":" +
      twoDigits(wake.getMinutes()) +
      ":00"
    );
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

// PageView: owns the DOM; the controller binds handlers with bindX and shows state with setX.
function createPageView(root) {
  "use strict";

  function element(id) {
    return root.getElementById(id);
  }

  var elements = {
    clock: element("alarm-clock"),
    digits: ["hour1", "hour2", "min1", "min2"].map(element),
    amPm: element("am-pm"),
    am: element("am-indicator"),
    pm: element("pm-indicator"),
    weekdays: Array.from(root.querySelectorAll(".weekday")),
    nextAlarm: element("next-alarm-text"),
    formatToggle: element("format-toggle"),
    formatLabel: element("format-label"),
    settingsButton: element("settings-btn"),
    quitButton: element("quit-btn"),
    settingsPanel: element("settings-panel"),
    languageSelect: element("language-select"),
    addAlarm: element("add-alarm-btn"),
    profile: element("color-profile"),
    scale: element("interface-scale"),
    appearanceStatus: element("appearance-status"),
    alarmsList: element("alarms-list"),
    sleepToggle: element("sleep-mode-toggle"),
    sleepOptions: element("sleep-mode-options"),
    sleepBrightness: element("sleep-brightness"),
    sleepBrightnessValue: element("sleep-brightness-value"),
    sleepStart: element("sleep-auto-start"),
    sleepEnd: element("sleep-auto-end"),
    preventSleep: element("prevent-sleep-toggle"),
    powerStatus: element("power-status"),
    helperDot: element("helper-status-dot"),
    helperText: element("helper-status-text"),
    helperButton: element("install-helper-btn"),
    helperInfo: element("wake-helper-info"),
    helperNext: element("wake-helper-next"),
    modal: element("alarm-modal"),
    form: element("alarm-form"),
    modalTitle: element("modal-title"),
    closeModal: element("close-modal"),
    time: element("alarm-time"),
    label: element("alarm-label"),
    repeatType: element("alarm-repeat-type"),
    typeButtons: Array.from(root.querySelectorAll(".type-button")),
    dayBoxes: Array.from(root.querySelectorAll('input[name="days"]')),
    sound: element("alarm-sound"),
    preview: element("preview-sound"),
    volume: element("volume-slider"),
    fade: element("fade-enabled"),
    snoozeEnabled: element("snooze-enabled"),
    snoozeDuration: element("snooze-duration"),
    deleteAlarm: element("delete-alarm"),
    notification: element("alarm-notification"),
    ringTime: element("alarm-display-time"),
    ringLabel: element("alarm-display-label"),
    snoozeButton: element("snooze-btn"),
    dismissButton: element("dismiss-btn"),
  };

  var editorTitleKey = "newAlarm";

  function on(target, type, handler) {
    target.addEventListener(type, handler);
  }

  function setClock(face) {
    face.digits.forEach(function (digit, index) {
      elements.digits[index].textContent = digit;
    });
    elements.amPm.hidden = face.meridiem === null;
    elements.am.classList.toggle("lit", face.meridiem === "am");
    elements.pm.classList.toggle("lit", face.meridiem === "pm");
    elements.weekdays.forEach(function (label) {
      label.classList.toggle("today", label.dataset.day === face.dayCode);
    });
  }

  function setFormat(use24HourFormat) {
    elements.formatLabel.textContent = use24HourFormat ? "24H" : "12H";
    elements.formatToggle.classList.toggle("twelve-hour", !use24HourFormat);
  }

  function setNextAlarm(line) {
    elements.nextAlarm.textContent = line.text;
    elements.nextAlarm.classList.toggle("highlighted", line.highlighted);
  }

  function alarmEntry(alarm, handlers) {
    var item = root.createElement("li");
    item.className = "alarm-item" + (alarm.enabled ? "" : " disabled");
    item.dataset.id = alarm.id;
    var time = root.createElement("span");
    time.className = "alarm-item-time";
    time.textContent = alarm.time;
    var info = root.createElement("div");
    info.className = "alarm-item-info";
    var label = root.createElement("span");
    label.className = "alarm-item-label";
    label.textContent = alarm.label || I18n.t("alarm");
    if (alarm.repeatType === "once") {
      var badge = root.createElement("span");
      badge.className = "once-badge";
      badge.textContent = I18n.t("once");
      label.appendChild(badge);
    }
    var days = root.createElement("span");
    days.className = "alarm-item-days";
    AlarmManager.DAY_CODES.forEach(function (code) {
      var letter = root.createElement("span");
      letter.textContent = I18n.t("weekdays.narrow." + code);
      letter.classList.toggle("chosen", AlarmManager.daysOf(alarm).indexOf(code) >= 0);
      days.appendChild(letter);
    });
    info.append(label, days);
    var toggle = root.createElement("label");
    toggle.className = "switch";
    var checkbox = root.createElement("input");
    checkbox.type = "checkbox";
    checkbox.className = "alarm-toggle";
    checkbox.checked = Boolean(alarm.enabled);
    var track = root.createElement("span");
    track.className = "switch-track";
    toggle.append(checkbox, track);
    on(toggle, "click", function (event) {
      event.stopPropagation();
    });
    on(checkbox, "change", function () {
      handlers.toggle(alarm.id, checkbox.checked);
    });
    on(item, "click", function () {
      handlers.edit(alarm.id);
    });
    item.append(time, info, toggle);
    return item;
  }

  function renderAlarms(alarms, handlers) {
    elements.alarmsList.replaceChildren();
    if (alarms.length === 0) {
      var empty = root.createElement("li");
      empty.className = "empty-list";
      empty.textContent = I18n.t("noAlarms");
      elements.alarmsList.appendChild(empty);
      return;
    }
    alarms.forEach(function (alarm) {
      elements.alarmsList.appendChild(alarmEntry(alarm, handlers));
    });
  }

  function showRinging(time, label, snoozeOffered) {
    elements.ringTime.textContent = time;
    elements.ringLabel.textContent = label;
    elements.snoozeButton.hidden = !snoozeOffered;
    elements.notification.hidden = false;
  }

  function hideRinging() {
    elements.notification.hidden = true;
  }

  function isRinging() {
    return !elements.notification.hidden;
  }

  function selectRepeatType(value) {
    elements.repeatType.value = value;
    elements.typeButtons.forEach(function (button) {
      button.classList.toggle("selected", button.dataset.repeatType === value);
    });
  }

  function setEditorTitle() {
    elements.modalTitle.textContent = I18n.t(editorTitleKey);
  }

  // values: { time, label, sound, volumePercent, fadeEnabled, snoozeEnabled,
  // snoozeMinutes, repeatType, days }; existing: whether the delete button shows.
  function openEditor(titleKey, values, existing) {
    editorTitleKey = titleKey;
    setEditorTitle();
    elements.time.value = values.time;
    elements.label.value = values.label;
    elements.sound.value = values.sound;
    if (elements.sound.selectedIndex < 0) {
      elements.sound.value = "gentle-rise";
    }
    elements.volume.value = String(values.volumePercent);
    elements.fade.checked = values.fadeEnabled;
    elements.snoozeEnabled.checked = values.snoozeEnabled;
    elements.snoozeDuration.value = String(values.snoozeMinutes);
    selectRepeatType(values.repeatType);
    elements.dayBoxes.forEach(function (box) {
      box.checked = values.days.indexOf(box.value) >= 0;
    });
    elements.deleteAlarm.hidden = !existing;
    elements.modal.hidden = false;
  }

  function readEditor() {
    return {
      time: elements.time.value,
      label: elements.label.value.trim(),
      sound: elements.sound.value,
      volumePercent: Number(elements.volume.value),
      fadeEnabled: elements.fade.checked,
      snoozeEnabled: elements.snoozeEnabled.checked,
      snoozeMinutes: parseInt(elements.snoozeDuration.value, 10),
      repeatType: elements.repeatType.value,
      days: elements.dayBoxes
        .filter(function (box) {
          return box.checked;
        })
        .map(function (box) {
          return box.value;
        }),
    };
  }

  function closeEditor() {
    elements.modal.hidden = true;
  }

  function isEditorOpen() {
    return !elements.modal.hidden;
  }

  function setSleepControls(settings) {
    elements.sleepToggle.checked = settings.enabled;
    elements.sleepOptions.hidden = !settings.enabled;
    elements.sleepBrightness.value = String(settings.brightness);
    elements.sleepBrightnessValue.textContent = settings.brightness + "%";
    elements.sleepStart.value = settings.autoStartTime;
    elements.sleepEnd.value = settings.autoEndTime;
  }

  function readSleepControls() {
    return {
      enabled: elements.sleepToggle.checked,
      brightness: Number(elements.sleepBrightness.value),
      autoStartTime: elements.sleepStart.value,
      autoEndTime: elements.sleepEnd.value,
    };
  }

  function setPowerState(enabled) {
    elements.preventSleep.checked = enabled;
    elements.powerStatus.dataset.i18n = enabled ? "powerActive" : "powerInactive";
    elements.powerStatus.textContent = I18n.t(elements.powerStatus.dataset.i18n);
    elements.powerStatus.classList.toggle("highlighted", enabled);
  }

  function bindText(target, key) {
    target.dataset.i18n = key;
    target.textContent = I18n.t(key);
  }

  function setHelperState(installed) {
    elements.helperDot.classList.toggle("installed", installed);
    bindText(elements.helperText, installed ? "active" : "notInstalled");
    bindText(elements.helperButton, installed ? "uninstallHelper" : "installHelper");
    elements.helperButton.classList.toggle("uninstall", installed);
    elements.helperButton.classList.toggle("install", !installed);
  }

  function setHelperBusy(busyKey) {
    elements.helperButton.disabled = busyKey !== null;
    if (busyKey !== null) {
      bindText(elements.helperButton, busyKey);
    }
  }

  function setHelperInfo(text) {
    elements.helperNext.textContent = text || "";
    elements.helperInfo.hidden = !text;
  }

  return {
    elements: elements,
    setClock: setClock,
    setFormat: setFormat,
    setNextAlarm: setNextAlarm,
    renderAlarms: renderAlarms,
    showRinging: showRinging,
    hideRinging: hideRinging,
    isRinging: isRinging,
    selectRepeatType: selectRepeatType,
    openEditor: openEditor,
    setEditorTitle: setEditorTitle,
    readEditor: readEditor,
    closeEditor: closeEditor,
    isEditorOpen: isEditorOpen,
    setSleepControls: setSleepControls,
    readSleepControls: readSleepControls,
    setPowerState: setPowerState,
    setHelperState: setHelperState,
    setHelperBusy: setHelperBusy,
    setHelperInfo: setHelperInfo,
    toggleSettings: function () {
      elements.settingsPanel.hidden = !elements.settingsPanel.hidden;
    },
    hideSettings: function () {
      elements.settingsPanel.hidden = true;
    },
    alert: function (text) {
      globalThis.alert(text);
    },
    // Attaches a handler to one of the named elements above.
    bind: function (name, type, handler) {
      on(elements[name], type, handler);
    },
  };
}

// TockwellApp: starts the modules and wires the view to them.
function createTockwellApp(view, bridge) {
  "use strict";

  var FORMAT_KEY = "use24HourFormat";
  var SLEEP_MODE_KEY = "sleepModeSettings";
  var PREVENT_SLEEP_KEY = "preventSleepEnabled";
  var CLOCK_MILLISECONDS = 1000;
  var NIGHT_CHECK_MILLISECONDS = 60 * 1000;
  var PREVENT_SLEEP_RENEWAL_MILLISECONDS = 10 * 60 * 60 * 1000;
  var PREVENT_SLEEP_MINUTES = 720;

  var use24HourFormat = true;
  var ringingAlarm = null;
  var editingId = null;
  var snoozeShown = false;
  var shownMinute = null;
  var checker = ClockRules.createAlarmChecker();
  var sleepMode = { enabled: false, brightness: 20, autoStartTime: "22:00", autoEndTime: "06:00", isActive: false };
  var preventSleepEnabled = false;
  var wakeHelperInstalled = false;

  function callNative(name, args) {
    if (!bridge.isAvailable()) {
      return Promise.resolve(null);
    }
    return bridge.invoke(name, args);
  }

  // Clock and alarms

  function updateClock() {
    var now = new Date();
    view.setClock(ClockRules.face(now, use24HourFormat));
    var minute = AlarmManager.minuteText(now);
    // The day words of the next-alarm line ("Today", "Tomorrow") age with the clock.
    if (minute !== shownMinute && !snoozeShown) {
      shownMinute = minute;
      updateNextAlarm();
    }
    checkAlarms(now);
  }

  function checkAlarms(now) {
    if (ringingAlarm) {
      return;
    }
    var decision = checker.check(now, AlarmManager.getAlarms());
    if (decision.wakeScreen) {
      callNative("wake_screen").catch(function (error) {
        console.error("wake_screen failed:", error);
      });
    }
    if (decision.alarm) {
      trigger(decision.alarm);
    }
  }

  function trigger(alarm) {
    ringingAlarm = alarm;
    view.showRinging(alarm.time, alarm.label || I18n.t("alarm"), ClockRules.snoozeOffered(alarm));
    var sound = ClockRules.ringSound(alarm);
    try {
      AudioPlayer.playAlarm(sound.soundId, sound);
    } catch (error) {
      // Without sound the ringing view still shows and waits for stop or snooze.
      console.error("The alarm sound could not start:", error);
    }
  }

  function dismiss() {
    if (!ringingAlarm) {
      return;
    }
    AudioPlayer.stop();
    view.hideRinging();
    if (ringingAlarm.repeatType === "once") {
      AlarmManager.deleteAlarm(ringingAlarm.id);
    }
    ringingAlarm = null;
    renderAlarmList();
  }

  function snooze() {
    if (!ringingAlarm) {
      return;
    }
    AudioPlayer.stop();
    view.hideRinging();
    var minutes = ClockRules.snoozeMinutes(ringingAlarm);
    var copy = JSON.parse(JSON.stringify(ringingAlarm));
    setTimeout(
      function () {
        if (!ringingAlarm) {
          trigger(copy);
        }
      },
      minutes * 60 * 1000,
    );
    ringingAlarm = null;
    snoozeShown = true;
    view.setNextAlarm({ text: I18n.t("snoozeMinutes", { minutes: minutes }), highlighted: true });
  }

  function updateNextAlarm() {
    snoozeShown = false;
    view.setNextAlarm(ClockRules.nextAlarmLine(new Date()));
  }

  // Shows the alarms and the next-alarm line without touching the wake schedule.
  function showAlarmList() {
    view.renderAlarms(AlarmManager.getAlarms(), {
      edit: openEditor,
      toggle: function (id, enabled) {
        AlarmManager.updateAlarm(id, { enabled: enabled });
        renderAlarmList();
      },
    });
    updateNextAlarm();
  }

  function renderAlarmList() {
    showAlarmList();
    WakeSchedule.synchronize(bridge);
  }

  // Editor

  function openNewAlarm() {
    editingId = null;
    view.openEditor(
      "newAlarm",
      {
        time: "07:00",
        label: "",
        sound: "gentle-rise",
        volumePercent: 70,
        fadeEnabled: true,
        snoozeEnabled: true,
        snoozeMinutes: 9,
        repeatType: "recurring",
        days: ["mo", "di", "mi", "do", "fr"],
      },
      false,
    );
  }

  function openEditor(id) {
    var alarm = AlarmManager.getAlarm(id);
    if (!alarm) {
      return;
    }
    editingId = id;
    view.openEditor(
      "editAlarm",
      {
        time: alarm.time,
        label: alarm.label || "",
        sound: alarm.sound || "gentle-rise",
        volumePercent: Math.round(ClockRules.ringSound(alarm).volume * 100),
        fadeEnabled: alarm.fadeEnabled !== false,
        snoozeEnabled: ClockRules.snoozeOffered(alarm),
        snoozeMinutes: ClockRules.snoozeMinutes(alarm),
        repeatType: alarm.repeatType || "recurring",
        days: AlarmManager.daysOf(alarm),
      },
      true,
    );
  }

  function saveEditor() {
    var values = view.readEditor();
    if (values.days.length === 0) {
      view.alert(I18n.t("selectDay"));
      return;
    }
    if (!/^\d\d:\d\d$/.test(values.time)) {
      view.elements.time.focus();
      return;
    }
    var level = values.volumePercent / 100;
    var data = {
      time: values.time,
      label: values.label,
      sound: values.sound,
      volume: { start: values.fadeEnabled ? 0.1 : level, end: level, duration: values.fadeEnabled ? 30 : 0 },
      fadeEnabled: values.fadeEnabled,
      repeatType: values.repeatType,
      days: values.days,
      enabled: true,
      snooze: { enabled: values.snoozeEnabled, duration: values.snoozeMinutes },
    };
    if (editingId && AlarmManager.getAlarm(editingId)) {
      AlarmManager.updateAlarm(editingId, data);
    } else {
      AlarmManager.addAlarm(data);
    }
    closeEditor();
    renderAlarmList();
  }

  function deleteEdited() {
    if (editingId) {
      AlarmManager.deleteAlarm(editingId);
    }
    closeEditor();
    renderAlarmList();
  }

  function closeEditor() {
    AudioPlayer.stop();
    view.closeEditor();
    editingId = null;
  }

  // Night mode

  function loadSleepMode() {
    var stored = null;
    try {
      stored = JSON.parse(Storage.readPlain(SLEEP_MODE_KEY) || "null");
    } catch (error) {
      console.warn("Sleep mode settings unreadable:", error);
    }
    if (stored !== null && typeof stored === "object") {
      sleepMode.enabled = stored.enabled === true;
      sleepMode.brightness =
        Number.isInteger(stored.brightness) && stored.brightness >= 5 && stored.brightness <= 100
          ? stored.brightness
          : 20;
      sleepMode.autoStartTime = typeof stored.autoStartTime === "string" ? stored.autoStartTime : "22:00";
      sleepMode.autoEndTime = typeof stored.autoEndTime === "string" ? stored.autoEndTime : "06:00";
    }
    // Starts inactive whatever was stored, so that the first check dims again.
    sleepMode.isActive = false;
    view.setSleepControls(sleepMode);
  }

  function saveSleepMode() {
    Storage.writePlain(SLEEP_MODE_KEY, JSON.stringify(sleepMode));
  }

  function checkSleepMode() {
    var shouldBeActive =
      sleepMode.enabled && Appearance.isNightTime(sleepMode.autoStartTime, sleepMode.autoEndTime, new Date());
    if (shouldBeActive !== sleepMode.isActive) {
      sleepMode.isActive = shouldBeActive;
      Appearance.setNightDimming(shouldBeActive, sleepMode.brightness);
    }
  }

  function sleepControlsChanged() {
    var controls = view.readSleepControls();
    sleepMode.enabled = controls.enabled;
    sleepMode.brightness = controls.brightness;
    sleepMode.autoStartTime = controls.autoStartTime || sleepMode.autoStartTime;
    sleepMode.autoEndTime = controls.autoEndTime || sleepMode.autoEndTime;
    view.setSleepControls(sleepMode);
    saveSleepMode();
    checkSleepMode();
  }

  function brightnessMoved() {
    sleepMode.brightness = view.readSleepControls().brightness;
    view.elements.sleepBrightnessValue.textContent = sleepMode.brightness + "%";
    if (sleepMode.isActive) {
      Appearance.setNightDimming(true, sleepMode.brightness);
    }
  }

  // Power management

  function activatePreventSleep() {
    callNative("prevent_sleep", { minutes: PREVENT_SLEEP_MINUTES }).then(
      function (answer) {
        console.log(answer);
      },
      function (error) {
        console.error("prevent_sleep failed:", error);
      },
    );
  }

  function loadPower() {
    var stored = Storage.readPlain(PREVENT_SLEEP_KEY);
    preventSleepEnabled = stored === "true";
    view.setPowerState(preventSleepEnabled);
    if (preventSleepEnabled) {
      activatePreventSleep();
    }
  }

  function preventSleepSwitched() {
    preventSleepEnabled = view.elements.preventSleep.checked;
    Storage.writePlain(PREVENT_SLEEP_KEY, String(preventSleepEnabled));
    if (preventSleepEnabled) {
      activatePreventSleep();
    }
    view.setPowerState(preventSleepEnabled);
  }

  // Wake helper panel

  function showHelperState(installed) {
    wakeHelperInstalled = installed;
    view.setHelperState(installed);
  }

  async function initWakeHelper() {
    if (!bridge.isAvailable()) {
      return;
    }
    try {
      showHelperState(Boolean(await bridge.invoke("is_wake_helper_installed")));
      if (wakeHelperInstalled) {
        await WakeSchedule.synchronize(bridge);
        var status = await bridge.invoke("get_wake_helper_status");
        if (status && status.next_wake) {
          view.setHelperInfo(I18n.t("nextWake", { value: status.next_wake }));
        }
      }
    } catch (error) {
      console.error("Wake helper status error:", error);
    }
  }

  async function helperButtonClicked() {
    if (!bridge.isAvailable()) {
      view.alert(I18n.t("bridgeUnavailable"));
      return;
    }
    var wasInstalled = wakeHelperInstalled;
    view.setHelperBusy(wasInstalled ? "removing" : "installing");
    try {
      console.log(await bridge.invoke(wasInstalled ? "uninstall_wake_helper" : "install_wake_helper"));
      showHelperState(!wasInstalled);
      if (wasInstalled) {
        view.setHelperInfo(null);
      } else {
        await WakeSchedule.synchronize(bridge);
      }
    } catch (error) {
      view.alert(I18n.t("error", { value: error.message }));
      var installed = await bridge.invoke("is_wake_helper_installed").catch(function () {
        return false;
      });
      showHelperState(Boolean(installed));
    }
    view.setHelperBusy(null);
  }

  // Other controls

  function toggleFormat() {
    use24HourFormat = !use24HourFormat;
    Storage.writePlain(FORMAT_KEY, String(use24HourFormat));
    view.setFormat(use24HourFormat);
    view.setClock(ClockRules.face(new Date(), use24HourFormat));
  }

  function quit() {
    if (!bridge.isAvailable()) {
      globalThis.close();
      return;
    }
    bridge.invoke("window_close").catch(function (error) {
      console.error("window_close failed:", error);
    });
  }

  function startDragging(event) {
    if (event.button !== 0 || event.target.closest("button")) {
      return;
    }
    callNative("window_start_dragging").catch(function (error) {
      console.error("window_start_dragging failed:", error);
    });
  }

  function documentClicked(event) {
    var elements = view.elements;
    var target = event.target;
    if (elements.settingsPanel.hidden || view.isEditorOpen()) {
      return;
    }
    var inside = [elements.settingsPanel, elements.settingsButton, elements.modal, elements.notification].some(
      function (area) {
        return area.contains(target);
      },
    );
    if (!inside) {
      view.hideSettings();
    }
  }

  function keyPressed(event) {
    if (event.key !== "Escape") {
      return;
    }
    if (view.isRinging()) {
      dismiss();
    } else if (view.isEditorOpen()) {
      closeEditor();
    }
  }

  function languageChanged() {
    renderAlarmList();
    view.setPowerState(preventSleepEnabled);
    view.setHelperState(wakeHelperInstalled);
    if (view.isEditorOpen()) {
      view.setEditorTitle();
    }
  }

  function bindHandlers() {
    view.bind("formatToggle", "click", toggleFormat);
    view.bind("settingsButton", "click", view.toggleSettings);
    view.bind("quitButton", "click", quit);
    view.bind("clock", "mousedown", startDragging);
    view.bind("languageSelect", "change", function () {
      I18n.setLanguage(view.elements.languageSelect.value);
    });
    view.bind("addAlarm", "click", openNewAlarm);
    view.bind("closeModal", "click", closeEditor);
    view.bind("modal", "click", function (event) {
      if (event.target === view.elements.modal) {
        closeEditor();
      }
    });
    view.bind("form", "submit", function (event) {
      event.preventDefault();
      saveEditor();
    });
    view.bind("deleteAlarm", "click", deleteEdited);
    view.bind("preview", "click", function () {
      AudioPlayer.preview(view.elements.sound.value);
    });
    view.elements.typeButtons.forEach(function (button) {
      button.addEventListener("click", function () {
        view.selectRepeatType(button.dataset.repeatType);
      });
    });
    view.bind("snoozeButton", "click", snooze);
    view.bind("dismissButton", "click", dismiss);
    view.bind("sleepToggle", "change", sleepControlsChanged);
    view.bind("sleepBrightness", "input", brightnessMoved);
    view.bind("sleepBrightness", "change", sleepControlsChanged);
    view.bind("sleepStart", "change", sleepControlsChanged);
    view.bind("sleepEnd", "change", sleepControlsChanged);
    view.bind("preventSleep", "change", preventSleepSwitched);
    view.bind("helperButton", "click", helperButtonClicked);
    document.addEventListener("click", documentClicked);
    document.addEventListener("keydown", keyPressed);
    document.addEventListener(I18n.CHANGED_EVENT, languageChanged);
  }

  function start() {
    bindHandlers();
    use24HourFormat = Storage.readPlain(FORMAT_KEY) !== "false";
    view.setFormat(use24HourFormat);
    updateClock();
    setInterval(updateClock, CLOCK_MILLISECONDS);
    // initWakeHelper below synchronises the wake schedule once the helper's state is known.
    showAlarmList();
    loadSleepMode();
    checkSleepMode();
    setInterval(checkSleepMode, NIGHT_CHECK_MILLISECONDS);
    loadPower();
    initWakeHelper();
    setInterval(function () {
      if (preventSleepEnabled) {
        activatePreventSleep();
      }
    }, PREVENT_SLEEP_RENEWAL_MILLISECONDS);
  }

  return { start: start };
}

function startTockwellPage() {
  "use strict";
  I18n.init({
    preferredLanguages: navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language],
    report: function (language) {
      if (!NativeBridge.isAvailable()) {
        return;
      }
      NativeBridge.invoke("set_menu_language", { language: language }).catch(function (error) {
        console.warn("set_menu_language failed:", error);
      });
    },
  });
  var view = createPageView(document);
  Appearance.init(
    { profile: view.elements.profile, scale: view.elements.scale, status: view.elements.appearanceStatus },
    NativeBridge.windowOperations(),
  );
  createTockwellApp(view, NativeBridge).start();
}

// Starts only inside the page itself, not when the scripts are loaded for tests.
if (typeof document !== "undefined" && document.getElementById && document.getElementById("alarm-clock")) {
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", startTockwellPage);
  } else {
    startTockwellPage();
  }
}
