"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, recordingBridge } = require("./harness.js");

const STORED_KEY = "zerazi-viz-zerazi-viz-alarms";

function pageWithAlarms(alarms, now) {
  return loadPage({ now, storage: { [STORED_KEY]: JSON.stringify(alarms) } });
}

test("on Friday 23:00 an alarm on Monday 07:00 wakes on the coming Monday", async () => {
  const friday = new Date(2026, 0, 9, 23, 0, 0);
  const { context } = pageWithAlarms([{ id: "a", time: "07:00", enabled: true, days: ["mo"], label: "" }], friday);
  const bridge = recordingBridge({ is_wake_helper_installed: true, update_wake_schedule: "Wake schedule updated: x" });
  await context.WakeSchedule.synchronize(bridge, friday);
  assert.deepEqual(bridge.calls.at(-1), {
    name: "update_wake_schedule",
    args: { nextWake: "2026-01-12T07:00:00", alarmTime: "07:00", label: "Alarm" },
  });
});

test("the wake date: later today, a week ahead, across a month end", () => {
  const cases = [
    { now: new Date(2026, 0, 5, 6, 0), alarm: { time: "06:30", days: ["mo"] }, expected: "2026-01-05T06:30:00" },
    { now: new Date(2026, 0, 5, 7, 0), alarm: { time: "07:00", days: ["mo"] }, expected: "2026-01-12T07:00:00" },
    { now: new Date(2026, 0, 31, 12, 0), alarm: { time: "05:05", days: ["so"] }, expected: "2026-02-01T05:05:00" },
  ];
  for (const { now, alarm, expected } of cases) {
    const { context } = pageWithAlarms([{ id: "a", enabled: true, label: "Gym", ...alarm }], now);
    assert.deepEqual(plain(context.WakeSchedule.scheduleFor(now)), {
      nextWake: expected,
      alarmTime: alarm.time,
      label: "Gym",
    });
  }
});

test("without a next alarm the schedule is cleared", async () => {
  const now = new Date(2026, 0, 5, 6, 0);
  const { context } = pageWithAlarms([{ id: "a", time: "07:00", enabled: false, days: ["mo"] }], now);
  const bridge = recordingBridge({ is_wake_helper_installed: true, update_wake_schedule: "Wake schedule disabled" });
  await context.WakeSchedule.synchronize(bridge, now);
  assert.deepEqual(bridge.calls.at(-1).args, { nextWake: null, alarmTime: null, label: null });
});

test("no schedule is written while no helper is installed, or without the bridge", async () => {
  const now = new Date(2026, 0, 5, 6, 0);
  const { context } = pageWithAlarms([{ id: "a", time: "07:00", enabled: true, days: ["mo"] }], now);
  const notInstalled = recordingBridge({ is_wake_helper_installed: false });
  await context.WakeSchedule.synchronize(notInstalled, now);
  assert.deepEqual(
    notInstalled.calls.map((call) => call.name),
    ["is_wake_helper_installed"],
  );
  const unknown = recordingBridge({ is_wake_helper_installed: new Error("helper check failed") });
  await context.WakeSchedule.synchronize(unknown, now);
  assert.equal(unknown.calls.length, 1);
  const absent = { isAvailable: () => false, invoke: () => assert.fail("called without a bridge") };
  await context.WakeSchedule.synchronize(absent, now);
});

test("the native bridge sends JSON text and gives every call a time-out", async () => {
  const sent = [];
  const pending = [];
  const webkit = {
    messageHandlers: {
      tockwell: {
        postMessage(text) {
          sent.push(JSON.parse(text));
          return new Promise((resolve, reject) => pending.push({ resolve, reject }));
        },
      },
    },
  };
  const { context, clock } = loadPage({ globals: { webkit } });
  const bridge = context.NativeBridge;
  assert.equal(bridge.isAvailable(), true);

  const answered = bridge.invoke("keep_awake", { enabled: true });
  await Promise.resolve();
  await Promise.resolve();
  pending[0].resolve("Held");
  assert.equal(await answered, "Held");

  const rejected = bridge.invoke("wake_screen");
  await Promise.resolve();
  await Promise.resolve();
  pending[1].reject("Error: no tool");
  await assert.rejects(rejected, (error) => error.message === "Error: no tool");

  const silent = bridge.invoke("get_wake_helper_status");
  const install = bridge.invoke("install_wake_helper");
  let installSettled = false;
  install.catch(() => {}).finally(() => (installSettled = true));
  clock.advance(30 * 1000);
  await assert.rejects(silent, /No answer to get_wake_helper_status within 30 s/);
  assert.equal(installSettled, false);
  clock.advance(10 * 60 * 1000);
  await assert.rejects(install, /No answer to install_wake_helper/);

  assert.deepEqual(sent, [
    { command: "keep_awake", args: { enabled: true } },
    { command: "wake_screen", args: {} },
    { command: "get_wake_helper_status", args: {} },
    { command: "install_wake_helper", args: {} },
  ]);
});

test("without the native bridge every call is refused at once", async () => {
  const { context } = loadPage();
  assert.equal(context.NativeBridge.isAvailable(), false);
  assert.equal(context.NativeBridge.windowOperations(), null);
  await assert.rejects(context.NativeBridge.invoke("wake_screen"), /unavailable/);
});
