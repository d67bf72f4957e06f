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

// Enough of a document for the text module to switch the page's language.
function languageDocument() {
  return {
    documentElement: { lang: "" },
    querySelectorAll: () => [],
    getElementById: () => null,
    dispatchEvent: () => {},
  };
}

const settled = () => new Promise((resolve) => setImmediate(resolve));

// options: { now, alarms, storage, answers (bridge), globals, reloadOf (a page whose
// storage a reload keeps) }
function startController(options = {}) {
  const storage = { ...(options.storage || {}) };
  if (options.alarms) {
    storage[STORED_ALARMS_KEY] = JSON.stringify(options.alarms);
  }
  const page = loadPage({
    now: options.now || monday(6, 0),
    storage: options.reloadOf ? options.reloadOf.localStorage : storage,
    sessionStorage: options.reloadOf ? options.reloadOf.sessionStorage : undefined,
    globals: options.globals,
  });
  const recorded = recordingView();
  const bridge = recordingBridge(options.answers || { is_wake_helper_installed: false });
  page.context.createTockwellPage(recorded.view, bridge).start();
  return {
    ...page,
    ...recorded,
    bridge,
    sessionStorage: page.context.sessionStorage,
    storedAlarms: () => JSON.parse(page.localStorage.getItem(STORED_ALARMS_KEY)),
  };
}

test("a snooze rings the alarm again after its minutes", () => {
  const page = startController({ now: monday(6, 59, 58), alarms: [alarm("a", "07:00", { label: "Up" })] });
  page.clock.advance(3000);
  assert.deepEqual(page.last("setRinging"), [{ time: "07:00", label: "Up", snoozeOffered: true, late: null }]);
  page.handlers.Snooze();
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.deepEqual(page.last("setNextAlarm"), [{ text: "Snooze: 5 min", highlighted: true }]);
  page.clock.advance(5 * 60 * 1000 - 1000);
  assert.deepEqual(page.last("setRinging"), [null]);
  assert.deepEqual(page.last("setNextAlarm"), [{ text: "Snooze: 5 min", highlighted: true }], "kept meanwhile");
  page.clock.advance(1000);
  assert.deepEqual(page.last("setRinging"), [{ time: "07:00", label: "Up", snoozeOffered: true, late: null }]);
});

test("the shell hears of the ringing, and the notification's Snooze and Stop act as the buttons", () => {
  const page = startController({ now: monday(6, 59, 59), alarms: [alarm("a", "07:00", { label: "Up" })] });
  page.clock.advance(1000);
  const ringing = page.bridge.calls.filter((call) => call.name === "alarm_ringing");
  assert.deepEqual(
    ringing.map((call) => call.args),
    [{ id: "a", time: "07:00", label: "Up", snoozeOffered: true, note: null }],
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
  assert.deepEqual(page.valuesOf("setRinging"), [[{ time: "07:00", label: "Up", snoozeOffered: true, late: null }]]);
});

test("after a pause across alarms a late one rings saying how late, an older one is told once as missed", () => {
  const page = startController({
    now: monday(5, 50),
    alarms: [alarm("early", "06:00", { label: "Early", repeatType: "once" }), alarm("a", "07:00", { label: "Up" })],
  });
  page.clock.advance(1000);
  // Suspended: no timer runs until the computer wakes at 07:12, then those overdue fire.
  const waking = monday(7, 12).getTime();
  page.clock.timers.forEach((timer) => {
    timer.due = Math.max(timer.due, waking);
  });
  page.clock.now = waking;
  page.clock.advance(1000);
  assert.equal(page.last("setRinging")[0].late, "Alarm 07:00 — rang 12 min late");
  assert.deepEqual(page.valuesOf("setMissedNotice"), [["Alarm 06:00 (Early) was missed"]]);
  const notices = page.bridge.calls.filter((call) => call.name === "show_notice");
  assert.deepEqual(
    notices.map((call) => [call.args.title, call.args.body]),
    [["Missed alarm", "Alarm 06:00 (Early) was missed"]],
  );
  assert.deepEqual(
    page.storedAlarms().map((stored) => stored.id),
    ["a"],
    "the missed one-time alarm is done with",
  );
  page.handlers.Stop();
  page.clock.advance(60 * 1000);
  assert.equal(page.valuesOf("setMissedNotice").length, 1, "told once");
});

test("a snooze pending when the page reloads still rings when due, and a stopped alarm does not ring again", () => {
  const before = startController({ now: monday(6, 59, 59), alarms: [alarm("a", "07:00", { label: "Up" })] });
  before.clock.advance(1000);
  before.handlers.Snooze();
  const reloaded = startController({ now: monday(7, 0, 30), reloadOf: before });
  reloaded.clock.advance(4 * 60 * 1000 + 29 * 1000);
  assert.equal(reloaded.valuesOf("setRinging").length, 0, "not before the snooze is over");
  reloaded.clock.advance(1000);
  assert.equal(reloaded.last("setRinging")[0].label, "Up");
  reloaded.handlers.Stop();
  const again = startController({ now: monday(7, 5, 40), reloadOf: reloaded });
  again.clock.advance(10 * 1000);
  assert.equal(again.valuesOf("setRinging").length, 0);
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
  const document = languageDocument();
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

test("night mode times are taken as people type them; what is no time keeps the old one", () => {
  const cases = [
    { start: "1600", end: "7:30am", expected: ["16:00", "07:30"] },
    { start: "10:15 PM", end: "0600", expected: ["22:15", "06:00"] },
    { start: "25:00", end: "", expected: ["22:00", "06:00"] },
  ];
  for (const { start, end, expected } of cases) {
    const page = startController({ now: monday(12, 0) });
    page.handlers.SleepControls({ enabled: true, brightness: 20, autoStartTime: start, autoEndTime: end });
    const shown = page.last("setSleepControls")[0];
    assert.deepEqual([shown.autoStartTime, shown.autoEndTime], expected, `${start} ${end}`);
  }
});

test("the shell hears whether an alarm is on, and its way of quitting asks the question", () => {
  const page = startController({ now: monday(6, 0), alarms: [alarm("a", "07:00")] });
  page.handlers.AlarmToggle("a", false);
  page.handlers.AlarmToggle("a", true);
  assert.deepEqual(
    page.bridge.calls.filter((call) => call.name === "alarms_changed").map((call) => call.args.anyEnabled),
    [true, false, true],
  );
  page.bridge.act({ name: "quit" });
  assert.deepEqual(page.last("setQuitConfirmation"), [true]);
  assert.equal(
    page.bridge.calls.some((call) => call.name === "window_close"),
    false,
    "asked, not closed",
  );
});

test("an install without a polkit agent says so in the page's language; other failures as they are", async () => {
  const document = languageDocument();
  const cases = [
    {
      failure: "Installation failed: no polkit agent is running; install and start one such as lxpolkit",
      expected: "Fehler: Es läuft kein Polkit-Agent; installiere und starte einen, etwa lxpolkit.",
    },
    { failure: "Installation failed: cp: denied", expected: "Fehler: Installation failed: cp: denied" },
  ];
  for (const { failure, expected } of cases) {
    const page = startController({
      answers: { is_wake_helper_installed: false, install_wake_helper: new Error(failure) },
      globals: { document, CustomEvent: class {} },
    });
    page.context.I18n.setLanguage("de", false);
    await settled();
    await page.handlers.HelperButton();
    assert.deepEqual(page.last("alert"), [expected]);
  }
});

test("a ring restarted after a reload goes on with its fade where it was", () => {
  const before = startController({ now: monday(6, 59, 59), alarms: [alarm("a", "07:00", { volume: { end: 0.7 } })] });
  before.clock.advance(16 * 1000);
  const reloaded = startController({ now: monday(7, 0, 15), reloadOf: before });
  reloaded.bridge.act({ name: "ring", id: "a" });
  const audioContext = reloaded.audio.contexts.at(-1);
  const master = audioContext.gains.find((node) => node.connectedTo === audioContext.destination);
  assert.ok(
    Math.abs(master.gain.value - 0.4) < 0.01,
    `halfway up the 30 s fade, not at its start: ${master.gain.value}`,
  );
});
