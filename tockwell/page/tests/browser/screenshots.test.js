"use strict";

// Pictures of the page for a person to look at (written to screenshots/), and the checks
// that the clock draws with its own font and without errors in every profile and size.
const test = require("node:test");
const assert = require("node:assert/strict");
const { browserForTests } = require("./clock-page.js");

// Each profile's digit colour, as the browser computes it.
const DIGIT_COLOURS = {
  blue: "rgb(79, 195, 247)",
  amber: "rgb(255, 209, 128)",
  red: "rgb(255, 138, 128)",
  green: "rgb(165, 214, 167)",
  mono: "rgb(238, 238, 238)",
};
const PROFILES = Object.keys(DIGIT_COLOURS);
const alarms = [
  {
    id: "a",
    time: "06:30",
    label: "Wake up",
    enabled: true,
    repeatType: "recurring",
    days: ["mo", "di", "mi", "do", "fr"],
  },
  { id: "b", time: "09:15", label: "", enabled: false, repeatType: "once", days: ["sa"] },
];

const session = browserForTests(test);

test("the digit font ships with the page", async () => {
  const page = await session.open({ time: new Date(2026, 0, 5, 5, 42) });
  assert.equal(await page.isDigitFontLoaded(), true);
  const { fontFamily: family } = await page.digitStyle();
  assert.match(family, /^"?Orbitron"?, "SF Mono", monospace$/);
  await page.close();
});

test("every colour profile", async () => {
  const page = await session.open({ time: new Date(2026, 0, 5, 5, 42), alarms });
  for (const profile of PROFILES) {
    await page.chooseProfile(profile);
    await page.toggleSettings();
    await page.screenshot(`clock-${profile}`);
    const { color: digitColour } = await page.digitStyle();
    assert.equal(digitColour, DIGIT_COLOURS[profile], profile);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("every size", async () => {
  const page = await session.open({ time: new Date(2026, 0, 5, 17, 8), alarms });
  for (const scale of [70, 100, 150]) {
    await page.resizeViewport((700 * scale) / 100, (650 * scale) / 100);
    await page.chooseScale(scale);
    await page.toggleSettings();
    await page.screenshot(`clock-scale-${scale}`);
    const box = await page.clockBox();
    assert.ok(Math.abs(box.width - ((700 - 28) * scale) / 100) < 2, `clock width at ${scale} %`);
  }
  await page.close();
});

test("settings, editor, ringing, night and German views", async () => {
  const page = await session.open({ time: new Date(2026, 0, 5, 6, 29, 50), alarms });
  await page.toggleTimeFormat();
  await page.screenshot("clock-12-hour");
  await page.openSettings();
  await page.screenshot("settings");
  await page.scrollSettingsToEnd();
  await page.screenshot("settings-lower");
  await page.openFirstAlarm();
  await page.screenshot("editor");
  await page.pressEscape();
  await page.toggleSettings();
  await page.tick(11000);
  assert.equal(await page.isRinging(), true);
  await page.screenshot("ringing");
  await page.stopAlarm();
  await page.chooseLanguage("de");
  await page.screenshot("settings-german");
  await page.openFirstAlarm();
  await page.screenshot("editor-german");
  await page.pressEscape();
  await page.toggleSettings();
  await page.screenshot("clock-german");
  await page.showNight(0.35);
  await page.settle(1100);
  await page.screenshot("clock-night");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("ringing at night keeps its buttons readable; quitting with alarms set asks first", async () => {
  const page = await session.open({ time: new Date(2026, 0, 5, 6, 29, 50), alarms });
  await page.showNight(0.2);
  await page.tick(11000);
  assert.equal(await page.isRinging(), true);
  await page.screenshot("ringing-night");
  await page.stopAlarm();
  await page.quit();
  await page.screenshot("quit-question");
  assert.equal(await page.quitQuestion(), "Alarms will not ring while Tockwell is closed");
  assert.deepEqual(page.errors, []);
  await page.close();
});
