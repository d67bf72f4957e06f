"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain } = require("./harness.js");

// 2026-01-05 is a Monday.
const monday = (hour, minute, second = 0) => new Date(2026, 0, 5, hour, minute, second);

test("the clock face in 24- and 12-hour mode", () => {
  const { context } = loadPage();
  const cases = [
    { now: monday(0, 5), use24: true, digits: "0005", meridiem: null },
    { now: monday(0, 5), use24: false, digits: "1205", meridiem: "am" },
    { now: monday(11, 59), use24: false, digits: "1159", meridiem: "am" },
    { now: monday(12, 5), use24: false, digits: "1205", meridiem: "pm" },
    { now: monday(23, 45), use24: false, digits: "1145", meridiem: "pm" },
    { now: monday(23, 45), use24: true, digits: "2345", meridiem: null },
  ];
  for (const { now, use24, digits, meridiem } of cases) {
    const face = plain(context.ClockRules.face(now, use24));
    assert.equal(face.digits.join(""), digits, now.toTimeString());
    assert.equal(face.meridiem, meridiem);
    assert.equal(face.dayCode, "mo");
  }
});

function alarm(id, time, extra = {}) {
  return { id, time, enabled: true, days: ["mo"], ...extra };
}

test("how an alarm rings: the volume, the fade and the sound", () => {
  const { context } = loadPage();
  const cases = [
    { alarm: { volume: { start: 0.3, end: 0.5, duration: 12 } }, expected: [0.1, 0.5, 30, "gentle-rise"] },
    { alarm: { volume: {}, fadeEnabled: false, sound: "harp" }, expected: [0.7, 0.7, 0, "harp"] },
    { alarm: { volume: 0.4 }, expected: [0.1, 0.4, 30, "gentle-rise"] },
    { alarm: { volume: { end: 0 }, fadeEnabled: false }, expected: [0, 0, 0, "gentle-rise"] },
    { alarm: {}, expected: [0.1, 0.7, 30, "gentle-rise"] },
  ];
  for (const { alarm: record, expected } of cases) {
    const sound = context.ClockRules.ringSound(record);
    assert.deepEqual(
      [sound.startVolume, sound.endVolume, sound.duration, sound.soundId],
      expected,
      JSON.stringify(record),
    );
  }
});

test("snooze length and offer", () => {
  const { context } = loadPage();
  const rules = context.ClockRules;
  assert.equal(rules.snoozeMinutes({ snooze: { duration: 5 } }), 5);
  assert.equal(rules.snoozeMinutes({ snooze: { duration: 0 } }), 9);
  assert.equal(rules.snoozeMinutes({}), 9);
  assert.equal(rules.snoozeOffered({ snooze: { enabled: false } }), false);
  assert.equal(rules.snoozeOffered({ snooze: { enabled: true } }), true);
  assert.equal(rules.snoozeOffered({}), true);
});

test("the next-alarm line", () => {
  const stored = (alarms) => ({ "zerazi-viz-zerazi-viz-alarms": JSON.stringify(alarms) });
  const cases = [
    { alarms: [], now: monday(6, 0), expected: { text: "No alarm set", highlighted: false } },
    { alarms: [alarm("a", "07:30")], now: monday(6, 0), expected: { text: "Today, 07:30", highlighted: true } },
    {
      alarms: [alarm("a", "07:30", { days: ["di"] })],
      now: monday(8, 0),
      expected: { text: "Tomorrow, 07:30", highlighted: true },
    },
    {
      alarms: [alarm("a", "07:30", { days: ["do"] })],
      now: monday(8, 0),
      expected: { text: "Thursday, 07:30", highlighted: true },
    },
    { alarms: [alarm("a", "07:30")], now: monday(8, 0), expected: { text: "Monday, 07:30", highlighted: true } },
    {
      alarms: [alarm("a", "07:30", { label: "Wake up" })],
      now: monday(6, 0),
      expected: { text: "Wake up, 07:30", highlighted: true },
    },
  ];
  for (const { alarms, now, expected } of cases) {
    const { context } = loadPage({ storage: stored(alarms), now });
    assert.deepEqual(plain(context.ClockRules.nextAlarmLine(now)), expected);
  }
});

test("times as people type them, and what is no time", () => {
  const { context } = loadPage();
  const cases = [
    ["0735", "07:35"],
    ["735", "07:35"],
    ["7:35", "07:35"],
    ["07:35", "07:35"],
    [" 7.35 ", "07:35"],
    ["2359", "23:59"],
    ["0000", "00:00"],
    ["7:35pm", "19:35"],
    ["7:35 PM", "19:35"],
    ["0735am", "07:35"],
    ["12:05 a.m.", "00:05"],
    ["12:30pm", "12:30"],
    ["13:00 pm", null],
    ["0:30 am", null],
    ["7:35 xm", null],
    ["7", null],
    ["73", null],
    ["7:5", null],
    ["2400", null],
    ["07:60", null],
    ["07:355", null],
    ["7h35", null],
    ["", null],
  ];
  for (const [typed, expected] of cases) {
    assert.equal(context.ClockRules.typedTime(typed), expected, typed);
  }
});
