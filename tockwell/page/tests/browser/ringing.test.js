"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { browserForTests } = require("./clock-page.js");

// 2026-01-05 is a Monday.
const monday = (hour, minute, second = 0) => new Date(2026, 0, 5, hour, minute, second);

function alarm(id, time, extra = {}) {
  return {
    id,
    time,
    label: "",
    enabled: true,
    repeatType: "recurring",
    days: ["mo", "di", "mi", "do", "fr"],
    sound: "gentle-rise",
    volume: { start: 0.1, end: 0.7, duration: 30 },
    fadeEnabled: true,
    snooze: { enabled: true, duration: 5 },
    ...extra,
  };
}

const session = browserForTests(test);

test("an alarm at 07:00 rings in that minute, not before", async () => {
  const page = await session.open({ time: monday(6, 59, 50), alarms: [alarm("a", "07:00", { label: "Wake up" })] });
  await page.tick(5000);
  assert.equal(await page.isRinging(), false);
  assert.equal(await page.nextAlarmText(), "Wake up, 07:00");
  await page.tick(6000);
  assert.equal(await page.isRinging(), true);
  assert.equal(await page.ringingTime(), "07:00");
  assert.equal(await page.ringingLabel(), "Wake up");
  assert.equal(await page.isSnoozeOffered(), true);
  await page.stopAlarm();
  assert.equal(await page.isRinging(), false);
  await page.tick(60 * 1000);
  assert.equal(await page.isRinging(), false);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("stopping a once alarm deletes it; a recurring one stays", async () => {
  const page = await session.open({
    time: monday(6, 59, 58),
    alarms: [alarm("once", "07:00", { repeatType: "once" }), alarm("daily", "08:00")],
  });
  await page.tick(3000);
  assert.equal(await page.isRinging(), true);
  assert.equal(await page.ringingLabel(), "Alarm");
  await page.stopAlarm();
  assert.deepEqual(
    (await page.storedAlarms()).map((record) => record.id),
    ["daily"],
  );
  await page.openSettings();
  assert.deepEqual(await page.alarmListTimes(), ["08:00"]);
  assert.equal(await page.nextAlarmText(), "Today, 08:00");
  await page.close();
});

test("snooze rings again after its minutes and shows the snooze line meanwhile", async () => {
  const page = await session.open({ time: monday(6, 59, 58), alarms: [alarm("a", "07:00", { repeatType: "once" })] });
  await page.tick(3000);
  await page.snoozeAlarm();
  assert.equal(await page.isRinging(), false);
  assert.equal(await page.nextAlarmText(), "Snooze: 5 min");
  assert.equal(await page.isNextAlarmHighlighted(), true);
  await page.tick(5 * 60 * 1000 - 2000);
  assert.equal(await page.isRinging(), false);
  assert.equal((await page.storedAlarms()).length, 1, "a snooze keeps a once alarm");
  await page.tick(2000);
  assert.equal(await page.isRinging(), true);
  await page.stopAlarm();
  assert.deepEqual(await page.storedAlarms(), [], "the stop after the snooze deletes it");
  await page.close();
});

test("two alarms in one minute ring one after the other", async () => {
  const page = await session.open({
    time: monday(6, 59, 59),
    alarms: [alarm("first", "07:00", { label: "First" }), alarm("second", "07:00", { label: "Second" })],
  });
  await page.tick(2000);
  assert.equal(await page.ringingLabel(), "First");
  await page.stopAlarm();
  await page.tick(1000);
  assert.equal(await page.isRinging(), true);
  assert.equal(await page.ringingLabel(), "Second");
  await page.stopAlarm();
  await page.tick(5000);
  assert.equal(await page.isRinging(), false);
  await page.close();
});

test("Escape stops the ringing alarm; a snooze switched off hides its button", async () => {
  const page = await session.open({
    time: monday(6, 59, 59),
    alarms: [alarm("a", "07:00", { snooze: { enabled: false, duration: 5 } })],
  });
  await page.tick(2000);
  assert.equal(await page.isSnoozeOffered(), false);
  await page.pressEscape();
  assert.equal(await page.isRinging(), false);
  await page.close();
});

test("a damaged stored list leaves a working clock and is kept", async () => {
  const damaged = '[{"id":"a","time":"07:0';
  const page = await session.open({
    time: monday(6, 0),
    storage: { "zerazi-viz-zerazi-viz-alarms": damaged },
  });
  assert.equal(await page.clockText(), "06:00");
  assert.equal(await page.nextAlarmText(), "No alarm set");
  const kept = await page.storedValuesUnder("damaged");
  assert.deepEqual(kept, [damaged]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("with storage that throws, the page still keeps and rings alarms in memory", async () => {
  const page = await session.open({
    time: monday(6, 58, 0),
    initScript: () => {
      const refuse = () => {
        throw new DOMException("storage is switched off", "SecurityError");
      };
      Storage.prototype.getItem = refuse;
      Storage.prototype.setItem = refuse;
      Storage.prototype.removeItem = refuse;
    },
  });
  assert.equal(await page.clockText(), "06:58");
  await page.openNewAlarm();
  await page.fillEditor({ time: "06:59" });
  await page.setEditorDays(["mo"]);
  await page.saveEditor();
  assert.deepEqual(await page.alarmListTimes(), ["06:59"]);
  await page.tick(61 * 1000);
  assert.equal(await page.isRinging(), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});
