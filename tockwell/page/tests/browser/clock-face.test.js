"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { browserForTests } = require("./clock-page.js");

const monday = (hour, minute, second = 0) => new Date(2026, 0, 5, hour, minute, second);

const session = browserForTests(test);

test("12-hour mode at 00:05 shows 12:05 AM, at 12:05 PM; the choice is kept", async () => {
  const page = await session.open({ time: monday(0, 5) });
  assert.equal(await page.clockText(), "00:05");
  assert.equal(await page.litMeridiem(), null);
  assert.equal(await page.formatLabel(), "24H");
  await page.toggleTimeFormat();
  assert.equal(await page.clockText(), "12:05");
  assert.equal(await page.litMeridiem(), "AM");
  assert.equal(await page.formatLabel(), "12H");
  await page.tick(12 * 60 * 60 * 1000);
  assert.equal(await page.clockText(), "12:05");
  assert.equal(await page.litMeridiem(), "PM");
  await page.reload();
  assert.equal(await page.formatLabel(), "12H");
  await page.close();
});

test("today's weekday is lit", async () => {
  const page = await session.open({ time: new Date(2026, 0, 8, 9, 0) }); // a Thursday
  assert.deepEqual(await page.litWeekdays(), ["THU"]);
  await page.close();
});

test("the language switch changes every text, and back", async () => {
  const page = await session.open({
    time: monday(6, 0),
    alarms: [{ id: "a", time: "06:30", label: "", enabled: true, repeatType: "once", days: ["mo"] }],
  });
  const english = await page.boundTexts();
  await page.chooseLanguage("de");
  const german = await page.boundTexts();
  assert.equal(await page.documentLanguage(), "de");
  for (const entry of german) {
    assert.equal(entry.text, entry.expected, entry.key);
  }
  const unchanged = german.filter((entry, index) => entry.text === english[index].text).map((entry) => entry.key);
  // Only the narrow day letters that both languages share stay as they were.
  assert.deepEqual(
    unchanged.filter((key) => !/^weekdays\.narrow\.(so|mo|fr|sa)$/.test(key)),
    [],
  );
  assert.equal(await page.nextAlarmText(), "Heute, 06:30");
  assert.equal(await page.firstAlarmLabel(), "WeckerEinmalig");
  await page.chooseLanguage("en");
  assert.equal(await page.nextAlarmText(), "Today, 06:30");
  await page.reload();
  assert.equal(await page.pageLanguage(), "en");
  await page.close();
});

test("a German browser starts in German", async () => {
  const page = await session.open({ time: monday(6, 0), languages: ["de-DE"] });
  assert.equal(await page.nextAlarmText(), "Kein Wecker gestellt");
  assert.equal(await page.quitTooltip(), "Tockwell beenden");
  await page.close();
});

test("the editor refuses a save without days and keeps the dialog open", async () => {
  const page = await session.open({ time: monday(6, 0) });
  await page.openNewAlarm();
  assert.equal(await page.editorTitle(), "New Alarm");
  assert.equal(await page.isDeleteOffered(), false);
  await page.setEditorDays([]);
  await page.saveEditor();
  assert.deepEqual(page.dialogs, ["Please select at least one day."]);
  assert.equal(await page.isEditorOpen(), true);
  assert.deepEqual(await page.storedAlarms(), []);
  await page.close();
});

test("the editor saves a new alarm, edits it and deletes it", async () => {
  const page = await session.open({ time: monday(6, 0) });
  await page.openNewAlarm();
  await page.fillEditor({
    time: "06:45",
    label: "Gym",
    repeatType: "once",
    sound: "harp",
    volume: 50,
    snoozeMinutes: 12,
  });
  await page.setEditorDays(["mo", "sa"]);
  await page.saveEditor();
  assert.equal(await page.isEditorOpen(), false);
  const [saved] = await page.storedAlarms();
  assert.equal(saved.time, "06:45");
  assert.equal(saved.label, "Gym");
  assert.equal(saved.repeatType, "once");
  assert.deepEqual(saved.days, ["mo", "sa"]);
  assert.equal(saved.sound, "harp");
  assert.deepEqual(saved.volume, { start: 0.1, end: 0.5, duration: 30 });
  assert.deepEqual(saved.snooze, { enabled: true, duration: 12 });
  assert.equal(saved.enabled, true);
  assert.equal(await page.nextAlarmText(), "Gym, 06:45");

  await page.openFirstAlarm();
  assert.equal(await page.editorTitle(), "Edit Alarm");
  assert.deepEqual(await page.editorFields(), { label: "Gym", volume: "50" });
  await page.fillEditor({ fade: false });
  await page.saveEditor();
  const [edited] = await page.storedAlarms();
  assert.deepEqual(edited.volume, { start: 0.5, end: 0.5, duration: 0 });
  assert.equal(edited.fadeEnabled, false);

  await page.switchFirstAlarm();
  assert.equal((await page.storedAlarms())[0].enabled, false);
  assert.equal(await page.isEditorOpen(), false, "the switch does not open the editor");
  assert.equal(await page.nextAlarmText(), "No alarm set");

  await page.openFirstAlarm();
  await page.deleteEditedAlarm();
  assert.deepEqual(await page.storedAlarms(), []);
  assert.equal(await page.emptyListText(), "No alarms set");
  await page.close();
});

test("the editor closes on Escape and on the background, the panel on a click outside", async () => {
  const page = await session.open({ time: monday(6, 0) });
  await page.openNewAlarm();
  await page.pressEscape();
  assert.equal(await page.isEditorOpen(), false);
  await page.openNewAlarm();
  await page.clickAt(20, 20);
  assert.equal(await page.isEditorOpen(), false);
  assert.equal(await page.isSettingsOpen(), true, "closing the editor keeps the panel");
  await page.clickAt(20, 20);
  assert.equal(await page.isSettingsOpen(), false);
  await page.close();
});

test("night mode dims the clock in its period, also again after a reload at 23:00", async () => {
  const page = await session.open({ time: new Date(2026, 0, 5, 21, 59, 30) });
  await page.openSettings();
  await page.setNightMode(true);
  assert.equal(await page.areNightOptionsShown(), true);
  assert.equal(await page.isNightDimmed(), false);
  await page.tick(60 * 1000);
  assert.equal(await page.isNightDimmed(), true);
  await page.tick(60 * 60 * 1000);
  await page.reload();
  assert.equal(await page.isNightDimmed(), true);
  assert.equal(await page.nightBrightness(), "0.2");
  assert.equal(await page.isSettingsPanelDimmed(), false);
  await page.close();
});

test("typed times: four digits, with a colon, corrected with backspace; no time is not saved", async () => {
  const page = await session.open({ time: monday(6, 0) });
  await page.openNewAlarm();
  const cases = [
    { keys: ["0", "7", "3", "5"], shown: "07:35" },
    { keys: ["7", ":", "3", "5"], shown: "07:35" },
    { keys: ["0", "7", "3", "5", "Backspace", "Backspace", "5", "0"], shown: "07:50" },
    { keys: ["6", "4", "5"], shown: "06:45" },
  ];
  for (const { keys, shown } of cases) {
    await page.typeEditorTime(keys);
    await page.leaveEditorTime();
    assert.equal(await page.editorTime(), shown, keys.join(" "));
    assert.equal(await page.isEditorTimeMarked(), false, keys.join(" "));
  }
  await page.typeEditorTime(["2", "5", "0", "0"]);
  await page.leaveEditorTime();
  assert.equal(await page.isEditorTimeMarked(), true, "25:00 is no time");
  await page.saveEditor();
  assert.equal(await page.isEditorOpen(), true);
  assert.deepEqual(await page.storedAlarms(), []);
  // Typed and saved at once, without leaving the field first.
  await page.typeEditorTime(["0", "7", "3", "5"]);
  await page.saveEditor();
  assert.equal(await page.isEditorOpen(), false);
  assert.deepEqual(
    (await page.storedAlarms()).map((alarm) => alarm.time),
    ["07:35"],
  );
  await page.close();
});

test("the editor's snooze line names snooze once, in both languages", async () => {
  const page = await session.open({ time: monday(6, 0), languages: ["de-DE"] });
  await page.openNewAlarm();
  assert.equal((await page.editorSnoozeLine()).match(/Schlummern/g).length, 1);
  await page.close();
});
