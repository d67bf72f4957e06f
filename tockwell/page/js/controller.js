// TockwellApp: the page's controller. Runs the clock and the alarm check, ringing, the
// editor, night mode and sleep prevention, and starts the wake helper panel and the quit
// question it is given; speaks to the DOM only through the view's bindX/setX and to the
// native shell only through the bridge.
function createTockwellApp(view, bridge, wakeHelperPanel, quitQuestion) {
  "use strict";

  var FORMAT_KEY = "use24HourFormat";
  var PREVENT_SLEEP_KEY = "preventSleepEnabled";
  var CLOCK_MILLISECONDS = 1000;
  var COLON_HALF_MILLISECONDS = 500;
  var NIGHT_CHECK_MILLISECONDS = 60 * 1000;
  var PREVENT_SLEEP_RENEWAL_MILLISECONDS = 10 * 60 * 60 * 1000;
  var PREVENT_SLEEP_MINUTES = 720;

  var use24HourFormat = true;
  var ringingAlarm = null;
  var editor = null;
  var snoozeShown = false;
  var shownMinute = null;
  var shownSecond = null;
  var checker = ClockRules.createAlarmChecker();
  var sleepMode = NightMode.load();
  var preventSleepEnabled = false;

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

  // Runs at every half second of the clock, so that the colon blinks with its seconds; the
  // digits and the alarm check follow each new second in the same wake-up.
  function tick() {
    var now = Date.now();
    view.setColonLit(ClockRules.colonLit(new Date(now)));
    var second = Math.floor(now / CLOCK_MILLISECONDS);
    if (second !== shownSecond) {
      shownSecond = second;
      updateClock();
    }
    setTimeout(tick, COLON_HALF_MILLISECONDS - (now % COLON_HALF_MILLISECONDS));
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
    var ringing = {
      time: alarm.time,
      label: alarm.label || I18n.t("alarm"),
      snoozeOffered: ClockRules.snoozeOffered(alarm),
    };
    view.setRinging(ringing);
    // The shell brings the window forward and offers Snooze and Stop in a notification.
    callNative("alarm_ringing", {
      id: alarm.id,
      time: ringing.time,
      label: ringing.label,
      snoozeOffered: ringing.snoozeOffered,
    }).catch(function (error) {
      console.error("alarm_ringing failed:", error);
    });
    var sound = ClockRules.ringSound(alarm);
    try {
      AudioPlayer.playAlarm(sound.soundId, sound);
    } catch (error) {
      // Without sound the ringing view still shows and waits for stop or snooze.
      console.error("The alarm sound could not start:", error);
    }
  }

  function endRinging() {
    AudioPlayer.stop();
    view.setRinging(null);
    callNative("alarm_ended").catch(function (error) {
      console.error("alarm_ended failed:", error);
    });
  }

  // The ringing notification's buttons act as the ringing view's; after a reload the shell
  // asks for the alarm that was ringing to ring again.
  function nativeAction(action) {
    if (action.name === "snooze") {
      snooze();
    } else if (action.name === "stop") {
      dismiss();
    } else if (action.name === "ring" && !ringingAlarm) {
      var alarm = AlarmManager.getAlarm(action.id);
      if (alarm) {
        checker.noteRung(new Date(), alarm);
        trigger(alarm);
      }
    }
  }

  function dismiss() {
    if (!ringingAlarm) {
      return;
    }
    endRinging();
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
    endRinging();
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
    view.setAlarms(AlarmManager.getAlarms());
    updateNextAlarm();
  }

  function renderAlarmList() {
    showAlarmList();
    WakeSchedule.synchronize(bridge);
  }

  function switchAlarm(id, enabled) {
    AlarmManager.updateAlarm(id, { enabled: enabled });
    renderAlarmList();
  }

  // Editor

  function openEditorWith(titleKey, id, values) {
    editor = { titleKey: titleKey, id: id };
    view.setEditor({ titleKey: titleKey, existing: id !== null, values: values });
  }

  function openNewAlarm() {
    openEditorWith("newAlarm", null, {
      time: "07:00",
      label: "",
      sound: "gentle-rise",
      volumePercent: 70,
      fadeEnabled: true,
      snoozeEnabled: true,
      snoozeMinutes: 9,
      repeatType: "recurring",
      days: ["mo", "di", "mi", "do", "fr"],
    });
  }

  function openExistingAlarm(id) {
    var alarm = AlarmManager.getAlarm(id);
    if (!alarm) {
      return;
    }
    openEditorWith("editAlarm", id, {
      time: alarm.time,
      label: alarm.label || "",
      sound: alarm.sound || "gentle-rise",
      volumePercent: Math.round(ClockRules.ringSound(alarm).volume * 100),
      fadeEnabled: alarm.fadeEnabled !== false,
      snoozeEnabled: ClockRules.snoozeOffered(alarm),
      snoozeMinutes: ClockRules.snoozeMinutes(alarm),
      repeatType: alarm.repeatType || "recurring",
      days: AlarmManager.daysOf(alarm),
    });
  }

  function alarmData(values) {
    var level = values.volumePercent / 100;
    return {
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
  }

  function saveEditor(values) {
    if (values.days.length === 0) {
      view.alert(I18n.t("selectDay"));
      return;
    }
    var time = ClockRules.typedTime(values.time);
    if (time === null) {
      view.setEditorTimeValid(false);
      return;
    }
    var data = alarmData(Object.assign({}, values, { time: time }));
    var id = editor && editor.id;
    if (id && AlarmManager.getAlarm(id)) {
      AlarmManager.updateAlarm(id, data);
    } else {
      AlarmManager.addAlarm(data);
    }
    closeEditor();
    renderAlarmList();
  }

  // Shows a typed time in the form it is saved in ("0735" becomes "07:35") once the
  // field is left, and marks one that is no time.
  function editorTimeTyped(text) {
    var time = ClockRules.typedTime(text);
    view.setEditorTimeValid(time !== null || text.trim() === "");
    if (time !== null && time !== text) {
      view.setEditorTime(time);
    }
  }

  function deleteEdited() {
    if (editor && editor.id) {
      AlarmManager.deleteAlarm(editor.id);
    }
    closeEditor();
    renderAlarmList();
  }

  function closeEditor() {
    AudioPlayer.stop();
    view.setEditor(null);
    editor = null;
  }

  // Night mode

  function checkSleepMode() {
    var shouldBeActive = NightMode.shouldBeActive(sleepMode, new Date());
    if (shouldBeActive !== sleepMode.isActive) {
      sleepMode.isActive = shouldBeActive;
      view.setNightDimming(shouldBeActive, sleepMode.brightness);
    }
  }

  function sleepControlsChanged(controls) {
    sleepMode.enabled = controls.enabled;
    sleepMode.brightness = controls.brightness;
    sleepMode.autoStartTime = controls.autoStartTime || sleepMode.autoStartTime;
    sleepMode.autoEndTime = controls.autoEndTime || sleepMode.autoEndTime;
    view.setSleepControls(sleepMode);
    NightMode.save(sleepMode);
    checkSleepMode();
  }

  function brightnessMoved(brightness) {
    sleepMode.brightness = brightness;
    view.setBrightnessValue(brightness);
    if (sleepMode.isActive) {
      view.setNightDimming(true, brightness);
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
    preventSleepEnabled = PageStorage.readPlain(PREVENT_SLEEP_KEY) === "true";
    view.setPowerState(preventSleepEnabled);
    if (preventSleepEnabled) {
      activatePreventSleep();
    }
  }

  function preventSleepSwitched(enabled) {
    preventSleepEnabled = enabled;
    PageStorage.writePlain(PREVENT_SLEEP_KEY, String(preventSleepEnabled));
    if (preventSleepEnabled) {
      activatePreventSleep();
    }
    view.setPowerState(preventSleepEnabled);
  }

  // Other controls

  function toggleFormat() {
    use24HourFormat = !use24HourFormat;
    PageStorage.writePlain(FORMAT_KEY, String(use24HourFormat));
    view.setFormat(use24HourFormat);
    view.setClock(ClockRules.face(new Date(), use24HourFormat));
  }

  function startDragging() {
    callNative("window_start_dragging").catch(function (error) {
      console.error("window_start_dragging failed:", error);
    });
  }

  function escapePressed() {
    if (quitQuestion.dismiss()) {
      return;
    }
    if (ringingAlarm) {
      dismiss();
    } else if (editor) {
      closeEditor();
    }
  }

  function languageChanged() {
    renderAlarmList();
    view.setPowerState(preventSleepEnabled);
    wakeHelperPanel.languageChanged();
    if (editor) {
      view.setEditorTitle(editor.titleKey);
    }
  }

  function bindHandlers() {
    view.bindFormatToggle(toggleFormat);
    quitQuestion.bind();
    view.bindDragStart(startDragging);
    view.bindLanguageChoice(function (code) {
      I18n.setLanguage(code);
    });
    view.bindLanguageChanged(languageChanged);
    view.bindEscape(escapePressed);
    view.bindAddAlarm(openNewAlarm);
    view.bindAlarmEdit(openExistingAlarm);
    view.bindAlarmToggle(switchAlarm);
    view.bindEditorSave(saveEditor);
    view.bindEditorTimeTyped(editorTimeTyped);
    view.bindEditorClose(closeEditor);
    view.bindAlarmDelete(deleteEdited);
    view.bindSoundPreview(function (soundId) {
      AudioPlayer.preview(soundId);
    });
    view.bindSnooze(snooze);
    view.bindStop(dismiss);
    view.bindSleepControls(sleepControlsChanged);
    view.bindBrightnessMove(brightnessMoved);
    view.bindPreventSleep(preventSleepSwitched);
    wakeHelperPanel.bind();
    if (bridge.isAvailable()) {
      bridge.bindActions(nativeAction);
    }
  }

  function start() {
    bindHandlers();
    use24HourFormat = PageStorage.readPlain(FORMAT_KEY) !== "false";
    view.setFormat(use24HourFormat);
    tick();
    // The wake helper panel's start synchronises the wake schedule once the helper's state is known.
    showAlarmList();
    view.setSleepControls(sleepMode);
    checkSleepMode();
    setInterval(checkSleepMode, NIGHT_CHECK_MILLISECONDS);
    loadPower();
    wakeHelperPanel.start();
    setInterval(function () {
      if (preventSleepEnabled) {
        activatePreventSleep();
      }
    }, PREVENT_SLEEP_RENEWAL_MILLISECONDS);
  }

  return { start: start };
}
