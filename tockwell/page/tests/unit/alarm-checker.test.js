"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage } = require("./harness.js");

// 2026-01-05 is a Monday.
const monday = (hour, minute, second = 0) => new Date(2026, 0, 5, hour, minute, second);

function alarm(id, time, extra = {}) {
  return { id, time, enabled: true, days: ["mo"], ...extra };
}

// The page's two stores in memory; a reload keeps both, a new start only the persistent one.
function memoryStores() {
  const store = () => {
    const entries = new Map();
    return { read: (key) => entries.get(key) ?? null, write: (key, text) => entries.set(key, text) };
  };
  return { persistent: store(), session: store() };
}

function checkerWith(stores = memoryStores()) {
  const { context } = loadPage();
  return { checker: context.AlarmChecker.create(stores), stores };
}

const rung = (decision) => (decision.alarm ? decision.alarm.id : null);

test("one alarm rings per check; a second of the same minute rings on a later check", () => {
  const { checker } = checkerWith();
  const alarms = [alarm("first", "07:00"), alarm("second", "07:00")];
  assert.equal(rung(checker.check(monday(6, 59, 59), alarms)), null);
  assert.equal(rung(checker.check(monday(7, 0, 0), alarms)), "first");
  assert.equal(rung(checker.check(monday(7, 0, 5), alarms)), "second");
  assert.equal(rung(checker.check(monday(7, 0, 6), alarms)), null);
  assert.equal(rung(checker.check(monday(7, 1, 0), alarms)), null);
});

test("an alarm switched on late in its minute still rings in that minute", () => {
  const { checker } = checkerWith();
  const alarms = [alarm("late", "07:00", { enabled: false })];
  assert.equal(rung(checker.check(monday(7, 0, 10), alarms)), null);
  alarms[0].enabled = true;
  assert.equal(rung(checker.check(monday(7, 0, 40), alarms)), "late");
});

test("only alarms of today ring, and not disabled ones", () => {
  const { checker } = checkerWith();
  const alarms = [alarm("tuesday", "07:00", { days: ["di"] }), alarm("off", "07:00", { enabled: false })];
  assert.equal(rung(checker.check(monday(7, 0, 0), alarms)), null);
});

test("the screen is woken at 30 seconds before the alarm minute only", () => {
  const cases = [
    { now: monday(6, 59, 30), time: "07:00", wake: true },
    { now: monday(6, 59, 29), time: "07:00", wake: false },
    { now: monday(6, 59, 31), time: "07:00", wake: false },
    { now: monday(6, 58, 30), time: "07:00", wake: false },
    { now: monday(23, 59, 30), time: "00:00", wake: false },
    { now: monday(6, 59, 30), time: "07:00", days: ["di"], wake: false },
  ];
  for (const { now, time, days, wake } of cases) {
    const { checker } = checkerWith();
    const decision = checker.check(now, [alarm("a", time, days ? { days } : {})]);
    assert.equal(decision.wakeScreen, wake, `${time} at ${now.toTimeString()}`);
  }
});

test("after a gap the page did not run, what fell into it rings late or is missed", () => {
  const cases = [
    { last: monday(6, 59, 50), now: monday(7, 0, 1), expected: "on time" },
    { last: monday(6, 59, 20), now: monday(7, 12, 30), expected: "12 min late" },
    { last: monday(6, 30, 0), now: monday(7, 59, 59), expected: "59 min late" },
    { last: monday(5, 20, 0), now: monday(8, 30, 0), expected: "missed 07:00" },
    { last: new Date(2026, 0, 2, 22, 0), now: monday(7, 30), expected: "30 min late" },
    { last: monday(7, 0, 30), now: monday(7, 40, 0), expected: "nothing" },
  ];
  for (const { last, now, expected } of cases) {
    const { checker } = checkerWith();
    const alarms = [alarm("a", "07:00")];
    checker.check(last, alarms);
    const decision = checker.check(now, alarms);
    const outcome = decision.alarm
      ? decision.lateMinutes > 0
        ? `${decision.lateMinutes} min late`
        : "on time"
      : decision.missed.length > 0
        ? `missed ${decision.missed[0].time}`
        : "nothing";
    assert.equal(outcome, expected, `${last.toString()} to ${now.toTimeString()}`);
    assert.equal(rung(checker.check(new Date(now.getTime() + 1000), alarms)), null, "once only");
  }
});

test("two alarms of a gap ring one after the other", () => {
  const { checker } = checkerWith();
  const alarms = [alarm("first", "07:00"), alarm("second", "07:05")];
  checker.check(monday(6, 50), alarms);
  const first = checker.check(monday(7, 20), alarms);
  assert.deepEqual([rung(first), first.lateMinutes], ["first", 20]);
  // The next check runs once the first ring has ended.
  const second = checker.check(monday(7, 22), alarms);
  assert.deepEqual([rung(second), second.lateMinutes], ["second", 17]);
});

test("the clock set back never rings an alarm twice", () => {
  const { checker } = checkerWith();
  const alarms = [alarm("a", "07:00")];
  assert.equal(rung(checker.check(monday(7, 0, 5), alarms)), "a");
  assert.equal(rung(checker.check(monday(6, 59, 50), alarms)), null);
  assert.equal(rung(checker.check(monday(7, 0, 10), alarms)), null);
  assert.equal(rung(checker.check(monday(6, 0), alarms)), null);
  assert.equal(rung(checker.check(monday(7, 0, 0), alarms)), null);
});

test("a reload keeps what rang and catches up; a new start does not ring what fell due while closed", () => {
  const alarms = [alarm("a", "07:00"), alarm("b", "07:10")];
  const { checker, stores } = checkerWith();
  assert.equal(rung(checker.check(monday(7, 0, 2), alarms)), "a");
  checker.check(monday(7, 0, 3), alarms);
  const reloaded = checkerWith(stores).checker;
  assert.equal(rung(reloaded.check(monday(7, 0, 20), alarms)), null, "a rang already");
  assert.deepEqual(rung(reloaded.check(monday(7, 15), alarms)), "b", "b fell due during the reload");
  const restarted = checkerWith({ persistent: stores.persistent, session: memoryStores().session }).checker;
  const later = [alarm("c", "08:00")];
  restarted.check(monday(7, 50), later);
  const fresh = checkerWith({ persistent: stores.persistent, session: memoryStores().session }).checker;
  assert.equal(rung(fresh.check(monday(8, 20), later)), null);
});

test("a snooze kept in storage rings when due after a reload, late after a gap, missed after an hour", () => {
  const cases = [
    { now: monday(7, 4, 59), expected: "nothing" },
    { now: monday(7, 5, 0), expected: "0" },
    { now: monday(7, 30, 0), expected: "25" },
    { now: monday(8, 10, 0), expected: "missed" },
  ];
  for (const { now, expected } of cases) {
    const { checker, stores } = checkerWith();
    const snoozed = alarm("a", "07:00", { label: "Up" });
    checker.addSnooze(snoozed, monday(7, 5).getTime());
    const reloaded = checkerWith(stores).checker;
    const decision = reloaded.check(now, [snoozed]);
    const outcome = decision.alarm ? String(decision.lateMinutes) : decision.missed.length ? "missed" : "nothing";
    assert.equal(outcome, expected, now.toTimeString());
  }
});

test("a ring's start is kept for a reload of the same alarm", () => {
  const { checker, stores } = checkerWith();
  checker.noteRinging(alarm("a", "07:00"), 1234);
  const reloaded = checkerWith(stores).checker;
  assert.equal(reloaded.ringingSince("a"), 1234);
  assert.equal(reloaded.ringingSince("b"), null);
  reloaded.noteRinging(null);
  assert.equal(reloaded.ringingSince("a"), null);
});
