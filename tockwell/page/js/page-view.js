// PageView: owns the DOM. The controller hands it handlers with bindX(handler), which are
// called with plain values, and shows state with setX(value); the settings panel's opening
// and closing, and the editor's type buttons, are the view's own.
function createPageView(root) {
  "use strict";

  function element(id) {
    return root.getElementById(id);
  }

  var elements = {
    clock: element("alarm-clock"),
    digits: ["hour1", "hour2", "min1", "min2"].map(element),
    colon: element("colon"),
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
    quitConfirmation: element("quit-confirmation"),
    quitAnyway: element("quit-anyway"),
    quitHide: element("quit-hide"),
    notification: element("alarm-notification"),
    ringingClock: root.querySelector(".ringing-clock"),
    ringTime: element("alarm-display-time"),
    ringLabel: element("alarm-display-label"),
    ringLate: element("alarm-display-late"),
    ringSilent: element("alarm-display-silent"),
    soundWarning: element("sound-warning"),
    missedNotice: element("missed-notice"),
    missedNoticeText: element("missed-notice-text"),
    missedNoticeClose: element("missed-notice-close"),
    snoozeButton: element("snooze-btn"),
    dismissButton: element("dismiss-btn"),
  };

  function on(target, type, handler) {
    target.addEventListener(type, handler);
  }

  // A handler that takes nothing, called for an event.
  function calling(handler) {
    return function () {
      handler();
    };
  }

  // bindX for a button whose handler takes nothing.
  function clicksOf(button) {
    return function (handler) {
      on(button, "click", calling(handler));
    };
  }

  // Clock face and status bar

  // Writes only what changed: every write repaints the digits under their glow.
  function setText(target, text) {
    if (target.textContent !== text) {
      target.textContent = text;
    }
  }

  function setHidden(target, hidden) {
    if (target.hidden !== hidden) {
      target.hidden = hidden;
    }
  }

  function setClock(face) {
    face.digits.forEach(function (digit, index) {
      setText(elements.digits[index], digit);
    });
    setHidden(elements.amPm, face.meridiem === null);
    elements.am.classList.toggle("lit", face.meridiem === "am");
    elements.pm.classList.toggle("lit", face.meridiem === "pm");
    elements.weekdays.forEach(function (label) {
      label.classList.toggle("today", label.dataset.day === face.dayCode);
    });
  }

  function setColonLit(lit) {
    elements.colon.classList.toggle("dim", !lit);
  }

  function setFormat(use24HourFormat) {
    elements.formatLabel.textContent = use24HourFormat ? "24H" : "12H";
    elements.formatToggle.classList.toggle("twelve-hour", !use24HourFormat);
  }

  function setNextAlarm(line) {
    elements.nextAlarm.textContent = line.text;
    elements.nextAlarm.classList.toggle("highlighted", line.highlighted);
  }

  // A press of the primary button on the clock face, not on one of its buttons.
  function bindDragStart(handler) {
    on(elements.clock, "mousedown", function (event) {
      if (event.button === 0 && !event.target.closest("button")) {
        handler();
      }
    });
  }

  // Alarm list

  function alarmEntry(alarm) {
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
    item.append(time, info, toggle);
    return item;
  }

  function setAlarms(alarms) {
    elements.alarmsList.replaceChildren();
    if (alarms.length === 0) {
      var empty = root.createElement("li");
      empty.className = "empty-list";
      empty.textContent = I18n.t("noAlarms");
      elements.alarmsList.appendChild(empty);
      return;
    }
    alarms.forEach(function (alarm) {
      elements.alarmsList.appendChild(alarmEntry(alarm));
    });
  }

  function entryOf(event) {
    var item = event.target.closest(".alarm-item");
    return item && elements.alarmsList.contains(item) ? item : null;
  }

  // A click on an entry, not on its switch: handler(id).
  function bindAlarmEdit(handler) {
    on(elements.alarmsList, "click", function (event) {
      var item = entryOf(event);
      if (item && !event.target.closest(".switch")) {
        handler(item.dataset.id);
      }
    });
  }

  // An entry's switch: handler(id, enabled).
  function bindAlarmToggle(handler) {
    on(elements.alarmsList, "change", function (event) {
      var item = entryOf(event);
      if (item && event.target.classList.contains("alarm-toggle")) {
        handler(item.dataset.id, event.target.checked);
      }
    });
  }

  // Ringing view

  // The ringing view's motion in steps (the frames are drawn by clock.css): a running CSS
  // animation repaints the whole clock at the display's rate.
  var RINGING_FRAME_MILLISECONDS = 125;
  var RINGING_FRAMES = 8;
  var ringingMotion = null;

  function startRingingMotion() {
    var frame = 0;
    elements.ringingClock.dataset.frame = "0";
    ringingMotion = setInterval(function () {
      frame = (frame + 1) % RINGING_FRAMES;
      elements.ringingClock.dataset.frame = String(frame);
    }, RINGING_FRAME_MILLISECONDS);
  }

  function stopRingingMotion() {
    clearInterval(ringingMotion);
    ringingMotion = null;
  }

  // text: the warning that alarms will ring silently, on the clock and while ringing; null
  // hides it.
  function setSoundWarning(text) {
    [elements.soundWarning, elements.ringSilent].forEach(function (line) {
      setText(line, text || "");
      setHidden(line, text === null);
    });
  }

  // text: the latest missed alarm, shown until the person closes it; null hides it.
  function setMissedNotice(text) {
    setText(elements.missedNoticeText, text || "");
    setHidden(elements.missedNotice, text === null);
  }

  // ringing: { time, label, snoozeOffered, late }, or null to hide the view; late says how
  // late it rings, or is null on time.
  function setRinging(ringing) {
    elements.notification.hidden = ringing === null;
    if (ringing === null) {
      stopRingingMotion();
      return;
    }
    elements.ringTime.textContent = ringing.time;
    elements.ringLabel.textContent = ringing.label;
    setText(elements.ringLate, ringing.late || "");
    setHidden(elements.ringLate, !ringing.late);
    elements.snoozeButton.hidden = !ringing.snoozeOffered;
    if (ringingMotion === null) {
      startRingingMotion();
    }
  }

  // Editor

  function selectRepeatType(value) {
    elements.repeatType.value = value;
    elements.typeButtons.forEach(function (button) {
      button.classList.toggle("selected", button.dataset.repeatType === value);
    });
  }

  function setEditorTitle(titleKey) {
    elements.modalTitle.textContent = I18n.t(titleKey);
  }

  // editor: { titleKey, existing, values: { time, label, sound, volumePercent, fadeEnabled,
  // snoozeEnabled, snoozeMinutes, repeatType, days } }, or null to close the dialog.
  // existing: whether the delete button shows.
  function setEditor(editor) {
    elements.modal.hidden = editor === null;
    if (editor === null) {
      return;
    }
    var values = editor.values;
    setEditorTitle(editor.titleKey);
    elements.time.value = values.time;
    elements.time.classList.remove("invalid");
    elements.time.removeAttribute("aria-invalid");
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
    elements.deleteAlarm.hidden = !editor.existing;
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

  // The save button: handler(values) with the values as setEditor takes them.
  function bindEditorSave(handler) {
    on(elements.form, "submit", function (event) {
      event.preventDefault();
      handler(readEditor());
    });
  }

  // A time that is no time stays in the field, marked, with the focus on it.
  function setEditorTimeValid(valid) {
    elements.time.classList.toggle("invalid", !valid);
    elements.time.setAttribute("aria-invalid", String(!valid));
    if (!valid) {
      elements.time.focus();
    }
  }

  // The time field left after typing: handler(text).
  function bindEditorTimeTyped(handler) {
    on(elements.time, "change", function () {
      handler(elements.time.value);
    });
  }

  // The close button and a click on the dimmed background around the dialog.
  function bindEditorClose(handler) {
    on(elements.closeModal, "click", calling(handler));
    on(elements.modal, "click", function (event) {
      if (event.target === elements.modal) {
        handler();
      }
    });
  }

  function bindSoundPreview(handler) {
    on(elements.preview, "click", function () {
      handler(elements.sound.value);
    });
  }

  // Settings panel

  function isInsideAnyPanel(target) {
    return [
      elements.settingsPanel,
      elements.settingsButton,
      elements.modal,
      elements.quitConfirmation,
      elements.notification,
    ].some(function (area) {
      return area.contains(target);
    });
  }

  // The panel closes on a click outside it, except while the editor is open.
  function closeSettingsOnOutsideClick(event) {
    if (elements.settingsPanel.hidden || !elements.modal.hidden) {
      return;
    }
    if (!isInsideAnyPanel(event.target)) {
      elements.settingsPanel.hidden = true;
    }
  }

  function readSleepControls() {
    return {
      enabled: elements.sleepToggle.checked,
      brightness: Number(elements.sleepBrightness.value),
      autoStartTime: elements.sleepStart.value,
      autoEndTime: elements.sleepEnd.value,
    };
  }

  function setSleepControls(settings) {
    elements.sleepToggle.checked = settings.enabled;
    elements.sleepOptions.hidden = !settings.enabled;
    elements.sleepBrightness.value = String(settings.brightness);
    setBrightnessValue(settings.brightness);
    elements.sleepStart.value = settings.autoStartTime;
    elements.sleepEnd.value = settings.autoEndTime;
  }

  function setBrightnessValue(percent) {
    elements.sleepBrightnessValue.textContent = percent + "%";
  }

  // The switch, a released brightness slider and the two times: handler(controls) with
  // { enabled, brightness, autoStartTime, autoEndTime }.
  function bindSleepControls(handler) {
    var changed = function () {
      handler(readSleepControls());
    };
    [elements.sleepToggle, elements.sleepBrightness, elements.sleepStart, elements.sleepEnd].forEach(
      function (control) {
        on(control, "change", changed);
      },
    );
  }

  // Every movement of the brightness slider: handler(percent).
  function bindBrightnessMove(handler) {
    on(elements.sleepBrightness, "input", function () {
      handler(Number(elements.sleepBrightness.value));
    });
  }

  function bindText(target, key) {
    target.dataset.i18n = key;
    target.textContent = I18n.t(key);
  }

  // state: { enabled, textKey, values, detail, highlighted }: the switch, the status line's
  // text and the shell's own words for it (its tooltip).
  function setPowerState(state) {
    elements.preventSleep.checked = state.enabled;
    delete elements.powerStatus.dataset.i18n;
    setText(elements.powerStatus, I18n.t(state.textKey, state.values));
    elements.powerStatus.title = state.detail || "";
    elements.powerStatus.classList.toggle("highlighted", state.highlighted);
  }

  function bindPreventSleep(handler) {
    on(elements.preventSleep, "change", function () {
      handler(elements.preventSleep.checked);
    });
  }

  function setHelperState(installed) {
    elements.helperDot.classList.toggle("installed", installed);
    bindText(elements.helperText, installed ? "active" : "notInstalled");
    bindText(elements.helperButton, installed ? "uninstallHelper" : "installHelper");
    elements.helperButton.classList.toggle("uninstall", installed);
    elements.helperButton.classList.toggle("install", !installed);
  }

  // busyKey: the text of the running install or removal, or null when none runs.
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

  function bindLanguageChoice(handler) {
    on(elements.languageSelect, "change", function () {
      handler(elements.languageSelect.value);
    });
  }

  function bindEscape(handler) {
    on(root, "keydown", function (event) {
      if (event.key === "Escape") {
        handler();
      }
    });
  }

  function start() {
    on(elements.settingsButton, "click", function () {
      elements.settingsPanel.hidden = !elements.settingsPanel.hidden;
    });
    elements.typeButtons.forEach(function (button) {
      on(button, "click", function () {
        selectRepeatType(button.dataset.repeatType);
      });
    });
    on(root, "click", closeSettingsOnOutsideClick);
  }

  start();

  return {
    // The controls the appearance module runs itself.
    appearanceControls: function () {
      return { profile: elements.profile, scale: elements.scale, status: elements.appearanceStatus };
    },
    setClock: setClock,
    setColonLit: setColonLit,
    setFormat: setFormat,
    setNextAlarm: setNextAlarm,
    setAlarms: setAlarms,
    setRinging: setRinging,
    setSoundWarning: setSoundWarning,
    setMissedNotice: setMissedNotice,
    setEditor: setEditor,
    setEditorTitle: setEditorTitle,
    setSleepControls: setSleepControls,
    setBrightnessValue: setBrightnessValue,
    setNightDimming: Appearance.setNightDimming,
    setPowerState: setPowerState,
    setHelperState: setHelperState,
    setHelperBusy: setHelperBusy,
    setHelperInfo: setHelperInfo,
    setEditorTime: function (time) {
      elements.time.value = time;
    },
    setEditorTimeValid: setEditorTimeValid,
    alert: function (text) {
      globalThis.alert(text);
    },
    closeWindow: function () {
      globalThis.close();
    },
    bindFormatToggle: clicksOf(elements.formatToggle),
    bindQuit: clicksOf(elements.quitButton),
    bindQuitAnyway: clicksOf(elements.quitAnyway),
    bindQuitHide: clicksOf(elements.quitHide),
    setQuitConfirmation: function (shown) {
      elements.quitConfirmation.hidden = !shown;
      if (shown) {
        elements.quitHide.focus();
      }
    },
    bindDragStart: bindDragStart,
    bindLanguageChoice: bindLanguageChoice,
    bindLanguageChanged: function (handler) {
      on(root, I18n.CHANGED_EVENT, calling(handler));
    },
    bindEscape: bindEscape,
    bindAddAlarm: clicksOf(elements.addAlarm),
    bindAlarmEdit: bindAlarmEdit,
    bindAlarmToggle: bindAlarmToggle,
    bindEditorSave: bindEditorSave,
    bindEditorTimeTyped: bindEditorTimeTyped,
    bindEditorClose: bindEditorClose,
    bindAlarmDelete: clicksOf(elements.deleteAlarm),
    bindSoundPreview: bindSoundPreview,
    bindSnooze: clicksOf(elements.snoozeButton),
    bindStop: clicksOf(elements.dismissButton),
    bindMissedNoticeClose: clicksOf(elements.missedNoticeClose),
    bindSleepControls: bindSleepControls,
    bindBrightnessMove: bindBrightnessMove,
    bindPreventSleep: bindPreventSleep,
    bindHelperButton: clicksOf(elements.helperButton),
  };
}
