"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, FakeLocalStorage } = require("./harness.js");

const STORED_KEY = "zerazi-viz-zerazi-viz-alarms";

function pageWithAlarms(alarms, now) {
  return loadPage({ now, storage: { [STORED_KEY]: JSON.stringify(alarms) } });
}

function storedAlarms(localStorage) {
  return JSON.parse(localStorage.entries.get(STORED_KEY));
}

test("a new alarm without fields gets every default and is stored under the doubled prefix", () => {
  const { context, localStorage } = loadPage({ now: new Date(Date.UTC(2026, 0, 5, 6, 30)) });
  const alarm = plain(context.AlarmManager.addAlarm({}));
  assert.match(alarm.id, /^alarm-\d+-[0-9a-z]{9}$/);
  assert.equal(alarm.createdAt, "2026-01-05T06:30:00.000Z");
  delete alarm.id;
  delete alarm.createdAt;
  assert.deepEqual(alarm, {
    time: "07:00",
    label: "",
    enabled: true,
    repeatType: "recurring",
    days: ["mo", "di", "mi", "do", "fr"],
    sound: "alarm1",
    volume: { start: 0.1, end: 1.0, duration: 30 },
    fadeEnabled: true,
    snooze: { enabled: true, duration: 5 },
  });
  assert.equal(storedAlarms(localStorage).length, 1);
});

test("given fields win; a volume of 0 is kept, a snooze of 0 minutes becomes 5", () => {
  const cases = [
    {
      given: { volume: { start: 0, end: 0, duration: 0 } },
      field: "volume",
      expected: { start: 0, end: 0, duration: 0 },
    },
    { given: { snooze: { duration: 0 } }, field: "snooze", expected: { enabled: true, duration: 5 } },
    { given: { snooze: { duration: "ten" } }, field: "snooze", expected: { enabled: true, duration: 5 } },
    {
      given: { snooze: { enabled: false, duration: 12 } },
      field: "snooze",
      expected: { enabled: false, duration: 12 },
    },
    { given: { enabled: false }, field: "enabled", expected: false },
    { given: { fadeEnabled: false }, field: "fadeEnabled", expected: false },
    { given: { days: [] }, field: "days", expected: [] },
    { given: { repeatType: "once" }, field: "repeatType", expected: "once" },
  ];
  for (const { given, field, expected } of cases) {
    const { context } = loadPage();
    assert.deepEqual(plain(context.AlarmManager.addAlarm(given))[field], expected, JSON.stringify(given));
  }
});

test("updates merge volume and snooze field by field and keep the repeat type", () => {
  const { context, localStorage } = loadPage();
  const manager = context.AlarmManager;
  const alarm = manager.addAlarm({ repeatType: "once", snooze: { enabled: false, duration: 7 } });
  const updated = plain(manager.updateAlarm(alarm.id, { snooze: { duration: 12 }, volume: { end: 0.4 }, label: "Up" }));
  assert.deepEqual(updated.snooze, { enabled: false, duration: 12 });
  assert.deepEqual(updated.volume, { start: 0.1, end: 0.4, duration: 30 });
  assert.equal(updated.repeatType, "once");
  assert.equal(updated.label, "Up");
  assert.equal(updated.id, alarm.id);
  assert.ok(updated.updatedAt);
  assert.deepEqual(storedAlarms(localStorage)[0], updated);
  assert.equal(manager.updateAlarm("alarm-unknown", { label: "x" }), undefined);
  assert.equal(plain(manager.toggleAlarm(alarm.id)).enabled, false);
});

test("alarms come back sorted by time while the stored order stays", () => {
  const { context, localStorage } = pageWithAlarms([
    { id: "b", time: "07:00" },
    { id: "a", time: "06:30" },
    { id: "c", time: "23:15" },
  ]);
  assert.deepEqual(plain(context.AlarmManager.getAlarms().map((alarm) => alarm.id)), ["a", "b", "c"]);
  context.AlarmManager.updateAlarm("c", { label: "late" });
  assert.deepEqual(
    storedAlarms(localStorage).map((alarm) => alarm.id),
    ["b", "a", "c"],
  );
});

test("delete removes and saves; an unknown id gives false", () => {
  const { context, localStorage } = pageWithAlarms([{ id: "a", time: "06:30", days: ["mo"], enabled: true }]);
  assert.equal(context.AlarmManager.deleteAlarm("nope"), false);
  assert.equal(context.AlarmManager.deleteAlarm("a"), true);
  assert.deepEqual(storedAlarms(localStorage), []);
});

// 2026-01-05 is a Monday.
const MONDAY = (hour, minute) => new Date(2026, 0, 5, hour, minute, 0);

test("the next alarm across the week", () => {
  const alarms = [
    { id: "weekday", time: "07:00", enabled: true, days: ["mo", "di", "mi", "do", "fr"] },
    { id: "saturday", time: "09:00", enabled: true, days: ["sa"] },
    { id: "off", time: "05:00", enabled: false, days: ["so", "mo", "di", "mi", "do", "fr", "sa"] },
    { id: "no-days", time: "04:00", enabled: true, days: [] },
  ];
  const cases = [
    { now: MONDAY(6, 59), expected: "weekday" },
    { now: MONDAY(7, 0), expected: "weekday" },
    { now: new Date(2026, 0, 9, 8, 0), expected: "saturday" }, // Friday after the alarm
    { now: new Date(2026, 0, 10, 9, 30), expected: "weekday" }, // Saturday after its alarm
    { now: new Date(2026, 0, 10, 8, 0), expected: "saturday" },
  ];
  for (const { now, expected } of cases) {
    const { context } = pageWithAlarms(alarms, now);
    assert.equal(context.AlarmManager.getNextAlarm(now).id, expected, now.toString());
  }
});

test("a Monday-only 07:00 alarm at Monday 07:00 is found a week ahead, at 06:59 today", () => {
  const alarms = [{ id: "monday", time: "07:00", enabled: true, days: ["mo"] }];
  const { context } = pageWithAlarms(alarms);
  const manager = context.AlarmManager;
  assert.equal(manager.getNextAlarm(MONDAY(7, 0)).id, "monday");
  assert.equal(manager.daysUntilAlarm(manager.getAlarm("monday"), MONDAY(7, 0)), 7);
  assert.equal(manager.daysUntilAlarm(manager.getAlarm("monday"), MONDAY(6, 59)), 0);
});

test("no next alarm without an enabled alarm that has a day", () => {
  const { context } = pageWithAlarms([
    { id: "empty", time: "07:00", enabled: true, days: [] },
    { id: "off", time: "07:00", enabled: false, days: ["mo"] },
  ]);
  assert.equal(context.AlarmManager.getNextAlarm(MONDAY(6, 0)), null);
});

test("a damaged record is skipped and reported, the list kept aside, the others kept", () => {
  const good = { id: "good", time: "07:00", enabled: true, days: ["mo"], label: "Up" };
  const damaged = [
    { id: "bare" },
    { id: "number-time", time: 700 },
    { id: "no-such-time", time: "25:00" },
    { id: 5, time: "07:00" },
    { id: "number-label", time: "07:00", label: 5 },
    { id: "days-text", time: "07:00", days: "mo" },
    { id: "odd-day", time: "07:00", days: ["mo", 1] },
    { id: "enabled-text", time: "07:00", enabled: "yes" },
    { id: "snooze-number", time: "07:00", snooze: 3 },
    { id: "volume-text", time: "07:00", volume: "loud" },
  ];
  for (const record of damaged) {
    const { context, localStorage, console } = pageWithAlarms([good, record], MONDAY(6, 0));
    const manager = context.AlarmManager;
    assert.deepEqual(plain(manager.getAlarms().map((alarm) => alarm.id)), ["good"], JSON.stringify(record));
    assert.equal(manager.getNextAlarm(MONDAY(6, 0)).id, "good");
    assert.ok(
      console.lines.some((line) => line.text.startsWith("Skipped a damaged alarm record:")),
      JSON.stringify(record),
    );
    const aside = Array.from(localStorage.entries.keys()).filter((key) => key.includes("damaged"));
    assert.equal(aside.length, 1, JSON.stringify(record));
  }
});

test("export is the list indented by two spaces; import replaces it and adds missing ids", () => {
  const { context, localStorage } = pageWithAlarms([{ id: "old", time: "06:00" }]);
  const manager = context.AlarmManager;
  assert.equal(manager.exportAlarms(), JSON.stringify([{ id: "old", time: "06:00" }], null, 2));
  assert.equal(manager.importAlarms(JSON.stringify([{ id: "kept", time: "05:00" }, { time: "06:45" }, 7, null])), true);
  const stored = storedAlarms(localStorage);
  assert.equal(stored.length, 2);
  assert.equal(stored[0].id, "kept");
  assert.match(stored[1].id, /^alarm-/);
  assert.equal(stored[1].time, "06:45");
});

test("an import of text that is not a list changes nothing", () => {
  for (const text of ['{"id":"x"}', "not json", "42", ""]) {
    const { context, localStorage, console } = pageWithAlarms([{ id: "old", time: "06:00" }]);
    assert.equal(context.AlarmManager.importAlarms(text), false, text);
    assert.deepEqual(storedAlarms(localStorage), [{ id: "old", time: "06:00" }]);
    assert.ok(console.lines.some((line) => line.text.startsWith("Import failed:")));
  }
});

test("a damaged stored list is kept aside before the first write", () => {
  const damaged = '[{"id":"a","time":"07:00"'; // cut off
  const { context, localStorage } = loadPage({ storage: { [STORED_KEY]: damaged } });
  const manager = context.AlarmManager;
  assert.equal(manager.getAlarms().length, 0);
  manager.addAlarm({ time: "06:00" });
  const asideKeys = Array.from(localStorage.entries.keys()).filter((key) => key.includes("damaged"));
  assert.equal(asideKeys.length, 1);
  assert.equal(JSON.parse(localStorage.entries.get(asideKeys[0])), damaged);
  assert.equal(storedAlarms(localStorage).length, 1);
});

test("a damaged list never replaces an earlier copy set aside at the same moment", () => {
  const earlierKey = STORED_KEY + "-damaged-" + new Date(2026, 0, 5, 8, 0, 0).getTime();
  const { context, localStorage } = loadPage({
    storage: { [STORED_KEY]: "[{cut", [earlierKey]: JSON.stringify("earlier copy") },
  });
  context.AlarmManager.addAlarm({ time: "06:00" });
  const copies = Array.from(localStorage.entries.entries())
    .filter(([key]) => key.includes("damaged"))
    .map(([, value]) => JSON.parse(value))
    .sort();
  assert.deepEqual(copies, ["[{cut", "earlier copy"]);
});

test("a stored value that is not a list is kept aside too", () => {
  const { context, localStorage } = loadPage({ storage: { [STORED_KEY]: '{"id":"a"}' } });
  context.AlarmManager.addAlarm({});
  const aside = Array.from(localStorage.entries.entries()).find(([key]) => key.includes("damaged"));
  assert.equal(JSON.parse(aside[1]), '{"id":"a"}');
});

test("while storage cannot be read, changes stay in memory and never replace the stored list", () => {
  const original = JSON.stringify([{ id: "stored", time: "06:00", enabled: true, days: ["mo"] }]);
  const storage = new FakeLocalStorage({ [STORED_KEY]: original });
  storage.failReads = true;
  const { context } = loadPage({ storage });
  const manager = context.AlarmManager;
  const added = manager.addAlarm({ time: "08:00" });
  assert.equal(storage.entries.get(STORED_KEY), original);
  assert.equal(manager.getAlarms().length, 1);
  storage.failReads = false;
  manager.updateAlarm(added.id, { label: "later" });
  assert.deepEqual(
    storedAlarms(storage)
      .map((alarm) => alarm.id)
      .sort(),
    [added.id, "stored"].sort(),
  );
});

test("a full storage drops the write but the in-memory list still changes", () => {
  const storage = new FakeLocalStorage();
  const { context, console } = loadPage({ storage });
  storage.failWrites = true;
  context.AlarmManager.addAlarm({});
  assert.equal(context.AlarmManager.getAlarms().length, 1);
  assert.ok(console.lines.some((line) => line.text === "LocalStorage is unavailable"));
});
