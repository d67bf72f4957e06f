"use strict";

// The controller against a view that records what it is told and a bridge that answers
// from a table, on the harness's fake clock.
const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, recordingBridge } = require("./harness.js");

const STORED_ALARMS_KEY = "zerazi-viz-zerazi-viz-alarms";
const SLEEP_MODE_KEY = "sleepModeSettings";

// 2026-01-05 is a Monday.
const monday = (hour, minute, second = 0) => new Date(2026, 0, 5, hour, minute, second);

function alarm(id, time, extra = {}) {
  return { id, time, enabled: true, days: ["mo"], snooze: { enabled: true, duration: 5 }, ...extra };
}

// Every bindX keeps its handler under X; every other call is recorded with its values.
function recordingView() {
  const handlers = {};
  const calls = [];
  const view = new Proxy(
    {},
    {
      get(target, name) {
        if (name.startsWith("bind")) {
          return (handler) => {
            handlers[name.slice(4)] = handler;
          };
        }
        return (...values) => {
          calls.push({ name, values: plain(values) });
        };
      },
    },
  );
  const valuesOf = (name) => calls.filter((call) => call.name === name).map((call) => call.values);
  return { view, handlers, calls, valuesOf, last: (name) => valuesOf(name).at(-1) };
}

const settled = () => new Promise((resolve) => setImmediate(resolve));

// options: { now, alarms, storage, answers (bridge), globals }
function startController(options = {}) {
  const storage = { ...(options.storage || {}) };
  if (options.alarms) {
    storage[STORED_ALARMS_KEY] = JSON.stringify(options.alarms);
  }
  const page = loadPage({ now: options.now || monday(6, 0), storage, globals: options.globals });
  const recorded = recordingView();
  const bridge = recordingBridge(options.answers || { is_wake_helper_installed: false });
  page.context.createTockwellPage(recorded.view, bridge).start();
  return { ...page, ...recorded, bridge, storedAlarms: () => JSON.parse(page.localStorage.getItem(STORED_ALARMS_KEY)) };
}

test("a snooze rings the alarm again after its minutes", () => {
  const page = startController({ now: monday(6, 59, 58), alarms: [alarm("a", "07:00", { label: "Up" })] });
  page.clock.advance(3000);
  assert.deepEqual(page.last("setRinging"), [{ time: "07:00", label: "Up", snoozeOffered: true }]);
  page.handlers.Snooze();
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.deepEqual(page.last("setNextAlarm"), [{ text: "Snooze: 5 min", highlighted: true }]);
  page.clock.advance(5 * 60 * 1000 - 1000);
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.deepEqual(page.last("setNextAlarm"), [{ text: "Snooze: 5 min", highlighted: true }], "kept meanwhile");
  page.clock.advance(1000);
  assert.deepEqual(page.last("setRinging"), [{ time: "07:00", label: "Up", snoozeOffered: true }]);
});

test("the shell hears of the ringing, and the notification's Snooze and Stop act as the buttons", () => {
  const page = startController({ now: monday(6, 59, 59), alarms: [alarm("a", "07:00", { label: "Up" })] });
  page.clock.advance(1000);
  const ringing = page.bridge.calls.filter((call) => call.name === "alarm_ringing");
  assert.deepEqual(
    ringing.map((call) => call.args),
    [{ id: "a", time: "07:00", label: "Up", snoozeOffered: true }],
  );
  page.bridge.act({ name: "snooze" });
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.deepEqual(page.last("setNextAlarm"), [{ text: "Snooze: 5 min", highlighted: true }]);
  assert.equal(page.bridge.calls.at(-1).name, "alarm_ended");
  page.clock.advance(5 * 60 * 1000);
  assert.equal(page.last("setRinging")[0].label, "Up", "the snooze rings again");
  page.bridge.act({ name: "stop" });
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.equal(page.bridge.calls.filter((call) => call.name === "alarm_ended").length, 2);
});

test("after a reload the shell's ring action rings the alarm that was ringing, once", () => {
  const page = startController({ now: monday(7, 30), alarms: [alarm("a", "07:00", { label: "Up" })] });
  page.bridge.act({ name: "ring", id: "gone" });
  assert.equal(page.valuesOf("setRinging").length, 0, "an alarm that no longer exists stays silent");
  page.bridge.act({ name: "ring", id: "a" });
  page.bridge.act({ name: "ring", id: "a" });
  assert.deepEqual(page.valuesOf("setRinging"), [[{ time: "07:00", label: "Up", snoozeOffered: true }]]);
});

test("an alarm rung again in its own minute does not ring once more when snoozed", () => {
  // The check of this minute has passed before the alarm is rung again.
  const page = startController({ now: monday(7, 0, 10) });
  const added = page.context.AlarmManager.addAlarm({ time: "07:00", days: ["mo"], label: "Up" });
  page.bridge.act({ name: "ring", id: added.id });
  page.handlers.Snooze();
  page.clock.advance(30 * 1000);
  assert.deepEqual(page.valuesOf("setRinging").at(-1), [null], "quiet until the snooze is over");
});

test("stopping a one-time alarm deletes it, lists the rest and writes the schedule", async () => {
  const page = startController({
    now: monday(6, 59, 59),
    alarms: [alarm("once", "07:00", { repeatType: "once" }), alarm("daily", "08:00")],
    answers: { is_wake_helper_installed: true, get_wake_helper_status: {}, update_wake_schedule: "ok" },
  });
  page.clock.advance(1000);
  assert.equal(page.last("setRinging")[0].label, "Alarm");
  await settled();
  page.bridge.calls.length = 0;
  page.handlers.Escape();
  await settled();
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.deepEqual(
    page.storedAlarms().map((record) => record.id),
    ["daily"],
  );
  assert.deepEqual(
    page.last("setAlarms")[0].map((record) => record.id),
    ["daily"],
  );
  assert.deepEqual(page.last("setNextAlarm"), [{ text: "Today, 08:00", highlighted: true }]);
  assert.deepEqual(page.bridge.calls.at(-1).args, {
    nextWake: "2026-01-05T08:00:00",
    alarmTime: "08:00",
    label: "Alarm",
  });
});

const editorValues = {
  time: "06:45",
  label: "Gym",
  sound: "harp",
  volumePercent: 50,
  fadeEnabled: true,
  snoozeEnabled: true,
  snoozeMinutes: 12,
  repeatType: "once",
  days: ["mo"],
};

test("the editor refuses a save without days or without a whole time, and stays open", () => {
  const cases = [
    { change: { days: [] }, told: "alert", values: ["Please select at least one day."] },
    { change: { time: "" }, told: "setEditorTimeValid", values: [false] },
    { change: { time: "7:5" }, told: "setEditorTimeValid", values: [false] },
    { change: { time: "24:00" }, told: "setEditorTimeValid", values: [false] },
    { change: { time: "7" }, told: "setEditorTimeValid", values: [false] },
  ];
  for (const { change, told, values } of cases) {
    const page = startController();
    page.handlers.AddAlarm();
    page.handlers.EditorSave({ ...editorValues, ...change });
    assert.deepEqual(page.valuesOf(told), [values], JSON.stringify(change));
    assert.equal(page.storedAlarms(), null, JSON.stringify(change));
    assert.notDeepEqual(page.last("setEditor"), [null], "the dialog stays open");
  }
});

test("the editor saves what it was given, a typed time as it is shown, and closes", () => {
  const page = startController();
  page.handlers.AddAlarm();
  assert.equal(page.last("setEditor")[0].titleKey, "newAlarm");
  page.handlers.EditorTimeTyped("645");
  assert.deepEqual(page.last("setEditorTime"), ["06:45"]);
  assert.deepEqual(page.last("setEditorTimeValid"), [true]);
  page.handlers.EditorSave({ ...editorValues, time: "645" });
  assert.deepEqual(page.last("setEditor"), [null]);
  const [saved] = page.storedAlarms();
  assert.deepEqual(
    { ...saved, id: undefined, createdAt: undefined },
    {
      time: "06:45",
      label: "Gym",
      sound: "harp",
      volume: { start: 0.1, end: 0.5, duration: 30 },
      fadeEnabled: true,
      repeatType: "once",
      days: ["mo"],
      enabled: true,
      snooze: { enabled: true, duration: 12 },
      id: undefined,
      createdAt: undefined,
    },
  );
});

test("the wake panel's next wake and a running install follow a language change", async () => {
  const document = {
    documentElement: { lang: "" },
    querySelectorAll: () => [],
    getElementById: () => null,
    dispatchEvent: () => {},
  };
  const page = startController({
    answers: {
      is_wake_helper_installed: true,
      get_wake_helper_status: { next_wake: "2026-01-06T07:00:00" },
      update_wake_schedule: "ok",
      // The removal waits for the administrator's password.
      uninstall_wake_helper: new Promise(() => {}),
    },
    globals: { document, CustomEvent: class {} },
  });
  await settled();
  assert.deepEqual(page.last("setHelperInfo"), ["Next wake: 2026-01-06T07:00:00"]);
  page.handlers.HelperButton();
  page.context.I18n.setLanguage("de", false);
  page.handlers.LanguageChanged();
  assert.deepEqual(page.last("setHelperInfo"), ["Nächstes Aufwachen: 2026-01-06T07:00:00"]);
  assert.deepEqual(page.last("setHelperBusy"), ["removing"]);
  assert.deepEqual(page.last("setHelperState"), [true]);
});

test("damaged night mode settings fall back field by field and stay stored as they were", () => {
  const defaults = { enabled: false, brightness: 20, autoStartTime: "22:00", autoEndTime: "06:00", isActive: false };
  const cases = [
    { stored: '{"enabled":tr', shown: defaults },
    { stored: "[]", shown: defaults },
    { stored: "7", shown: defaults },
    {
      stored: '{"enabled":true,"brightness":400,"autoStartTime":5,"autoEndTime":"07:00","isActive":true}',
      shown: { ...defaults, enabled: true, autoEndTime: "07:00" },
    },
    {
      stored: '{"enabled":"yes","brightness":35.5,"autoStartTime":"21:00"}',
      shown: { ...defaults, autoStartTime: "21:00" },
    },
  ];
  for (const { stored, shown } of cases) {
    const page = startController({ now: monday(23, 0), storage: { [SLEEP_MODE_KEY]: stored } });
    assert.deepEqual(page.valuesOf("setSleepControls"), [[shown]], stored);
    assert.deepEqual(page.valuesOf("setNightDimming"), shown.enabled ? [[true, 20]] : [], stored);
    assert.equal(page.localStorage.getItem(SLEEP_MODE_KEY), stored);
  }
});
