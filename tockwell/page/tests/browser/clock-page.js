// Page object for the browser tests: starts the static server and Debian's Chromium once
// per test file, opens the page at a faked time, and reads and drives what a person sees.
"use strict";

const path = require("node:path");
const fs = require("node:fs");
// Recent playwright-core releases need Node 20; Debian 12's Node 18 gets the last release
// that runs on it (much slower at running faked timers, so newer Node keeps the new one).
const NODE_MAJOR = Number(process.versions.node.split(".")[0]);
const { chromium } = require(NODE_MAJOR >= 20 ? "playwright-core" : "playwright-core-node18");
const { startStaticServer } = require("./static-server.js");

const PAGE_FOLDER = path.resolve(__dirname, "..", "..");
const SCREENSHOT_FOLDER = path.join(PAGE_FOLDER, "screenshots");
const CHROMIUM = process.env.TOCKWELL_CHROMIUM || "/usr/bin/chromium";
const CHROMIUM_FLAGS = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--autoplay-policy=no-user-gesture-required",
];
const STORED_ALARMS_KEY = "zerazi-viz-zerazi-viz-alarms";

class BrowserSession {
  static async start() {
    const session = new BrowserSession();
    session.server = await startStaticServer(PAGE_FOLDER);
    session.browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
    return session;
  }

  // options: { time: Date, alarms: [records], storage: {key: text}, languages: [...] }
  async open(options = {}) {
    const context = await this.browser.newContext({
      viewport: { width: 700, height: 650 },
      locale: (options.languages || ["en-US"])[0],
    });
    const page = await context.newPage();
    const clockPage = new ClockPage(page, context, this.server.url);
    await clockPage.load(options);
    return clockPage;
  }

  async stop() {
    await this.browser.close();
    await this.server.close();
  }
}

class ClockPage {
  constructor(page, context, url) {
    this.page = page;
    this.context = context;
    this.url = url;
    this.dialogs = [];
    this.errors = [];
    page.on("dialog", (dialog) => {
      this.dialogs.push(dialog.message());
      dialog.dismiss().catch(() => {});
    });
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  async load(options) {
    const storage = { ...(options.storage || {}) };
    if (options.alarms) {
      storage[STORED_ALARMS_KEY] = JSON.stringify(options.alarms);
    }
    // Seeds local storage once, before the page's own scripts run.
    await this.page.addInitScript((entries) => {
      if (!sessionStorage.getItem("seeded")) {
        sessionStorage.setItem("seeded", "1");
        for (const [key, value] of Object.entries(entries)) {
          localStorage.setItem(key, value);
        }
      }
    }, storage);
    if (options.initScript) {
      await this.page.addInitScript(options.initScript);
    }
    await this.page.clock.install({ time: options.time || new Date(2026, 0, 5, 8, 0, 0) });
    await this.page.clock.pauseAt(options.time || new Date(2026, 0, 5, 8, 0, 0));
    await this.page.goto(this.url);
    await this.page.evaluate(() => document.fonts.ready);
  }

  async reload() {
    await this.page.reload();
    await this.page.evaluate(() => document.fonts.ready);
  }

  async tick(milliseconds) {
    await this.page.clock.runFor(milliseconds);
  }

  async close() {
    await this.context.close();
  }

  async text(selector) {
    return (await this.page.locator(selector).textContent()).trim();
  }

  async isVisible(selector) {
    return this.page.locator(selector).isVisible();
  }

  async count(selector) {
    return this.page.locator(selector).count();
  }

  // Clock face and status bar

  async clockText() {
    const digits = await Promise.all(["#hour1", "#hour2", "#min1", "#min2"].map((id) => this.text(id)));
    return `${digits[0]}${digits[1]}:${digits[2]}${digits[3]}`;
  }

  async litMeridiem() {
    if (!(await this.isVisible("#am-pm"))) {
      return null;
    }
    return this.page.locator(".meridiem.lit").textContent();
  }

  async litWeekdays() {
    return this.page.locator(".weekday.today").allTextContents();
  }

  async formatLabel() {
    return this.text("#format-label");
  }

  async nextAlarmText() {
    return this.text("#next-alarm-text");
  }

  async isNextAlarmHighlighted() {
    return (await this.count("#next-alarm-text.highlighted")) === 1;
  }

  async quitTooltip() {
    return this.page.locator("#quit-btn").getAttribute("title");
  }

  async digitStyle() {
    return this.page.evaluate(() => {
      const style = getComputedStyle(document.getElementById("hour1"));
      return { fontFamily: style.fontFamily, color: style.color };
    });
  }

  async isDigitFontLoaded() {
    return this.page.evaluate(() =>
      Array.from(document.fonts).some((face) => face.family.includes("Orbitron") && face.status === "loaded"),
    );
  }

  async pageZoom() {
    return this.page.evaluate(() => document.documentElement.style.zoom);
  }

  async pressEscape() {
    await this.page.keyboard.press("Escape");
  }

  async clickAt(x, y) {
    await this.page.mouse.click(x, y);
  }

  // A press and release without moving, as a drag would begin.
  async pressAt(x, y) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await this.page.mouse.up();
  }

  async resizeViewport(width, height) {
    await this.page.setViewportSize({ width, height });
  }

  // Real time, for what runs on the browser's own clock (CSS transitions).
  async settle(milliseconds) {
    await this.page.waitForTimeout(milliseconds);
  }

  // What a fake bridge recorded in window.nativeCalls, only the calls of command if given.
  async nativeCalls(command) {
    return this.page.evaluate((name) => window.nativeCalls.filter((call) => !name || call.command === name), command);
  }

  async setStoredText(key, text) {
    await this.page.evaluate(([name, value]) => localStorage.setItem(name, value), [key, text]);
  }

  // The stored values whose keys contain part, read as JSON.
  async storedValuesUnder(part) {
    return this.page.evaluate(
      (name) =>
        Object.keys(localStorage)
          .filter((key) => key.includes(name))
          .map((key) => JSON.parse(localStorage.getItem(key))),
      part,
    );
  }

  async clockBox() {
    return this.page.locator("#alarm-clock").boundingBox();
  }

  async toggleTimeFormat() {
    await this.page.click("#format-toggle");
  }

  async toggleSettings() {
    await this.page.click("#settings-btn");
  }

  async quit() {
    await this.page.click("#quit-btn");
  }

  async quitQuestion() {
    return (await this.isVisible("#quit-confirmation")) ? this.text("#quit-warning") : null;
  }

  async answerQuit(choice) {
    await this.page.click(choice === "hide" ? "#quit-hide" : "#quit-anyway");
  }

  // Every element with a text key: its key, the text it shows and the text of its key.
  async boundTexts() {
    return this.page.evaluate(() =>
      Array.from(document.querySelectorAll("[data-i18n], [data-i18n-title], [data-i18n-placeholder]")).map(
        (element) => ({
          key: element.dataset.i18n || element.dataset.i18nTitle || element.dataset.i18nPlaceholder,
          text: element.dataset.i18n ? element.textContent.trim() : element.title || element.placeholder,
          expected: I18n.t(element.dataset.i18n || element.dataset.i18nTitle || element.dataset.i18nPlaceholder),
        }),
      ),
    );
  }

  async documentLanguage() {
    return this.page.evaluate(() => document.documentElement.lang);
  }

  async pageLanguage() {
    return this.page.evaluate(() => I18n.getLanguage());
  }

  // Ringing view

  async isRinging() {
    return this.isVisible("#alarm-notification");
  }

  async ringingTime() {
    return this.text("#alarm-display-time");
  }

  async ringingLabel() {
    return this.text("#alarm-display-label");
  }

  async isSnoozeOffered() {
    return this.isVisible("#snooze-btn");
  }

  // The ringing clock shakes, so its buttons never hold still for the usual checks.
  async stopAlarm() {
    await this.page.click("#dismiss-btn", { force: true });
  }

  async snoozeAlarm() {
    await this.page.click("#snooze-btn", { force: true });
  }

  // Settings panel

  async isSettingsOpen() {
    return this.isVisible("#settings-panel");
  }

  async openSettings() {
    if (!(await this.isSettingsOpen())) {
      await this.toggleSettings();
    }
  }

  async scrollSettingsToEnd() {
    await this.page.locator("#settings-panel").evaluate((panel) => panel.scrollTo(0, panel.scrollHeight));
  }

  async chooseLanguage(code) {
    await this.openSettings();
    await this.page.selectOption("#language-select", code);
  }

  async chooseProfile(name) {
    await this.openSettings();
    await this.page.selectOption("#color-profile", name);
  }

  async chooseScale(percent) {
    await this.openSettings();
    await this.page.selectOption("#interface-scale", String(percent));
  }

  async chosenScale() {
    return this.page.inputValue("#interface-scale");
  }

  async alarmListTimes() {
    return this.page.locator(".alarm-item .alarm-item-time").allTextContents();
  }

  async firstAlarmLabel() {
    return this.text(".alarm-item-label");
  }

  async emptyListText() {
    return this.text(".empty-list");
  }

  async openFirstAlarm() {
    await this.page.click(".alarm-item");
  }

  async switchFirstAlarm() {
    await this.page.click(".alarm-item .switch");
  }

  async setNightMode(enabled) {
    await this.page.setChecked("#sleep-mode-toggle", enabled, { force: true });
  }

  async areNightOptionsShown() {
    return this.isVisible("#sleep-mode-options");
  }

  async isNightDimmed() {
    return (await this.count("body.night-mode")) === 1;
  }

  async isSettingsPanelDimmed() {
    return (await this.count("#settings-panel.night-mode")) === 1;
  }

  async nightBrightness() {
    return this.page.evaluate(() =>
      getComputedStyle(document.documentElement).getPropertyValue("--night-brightness").trim(),
    );
  }

  // Dims the page at once, without waiting for the night period.
  async showNight(brightness) {
    await this.page.evaluate((value) => {
      document.documentElement.style.setProperty("--night-brightness", String(value));
      document.body.classList.add("night-mode");
    }, brightness);
  }

  async setPreventSleep(enabled) {
    await this.page.setChecked("#prevent-sleep-toggle", enabled, { force: true });
  }

  async powerStatus() {
    return this.text("#power-status");
  }

  async helperStatus() {
    return this.text("#helper-status-text");
  }

  async helperButtonText() {
    return this.text("#install-helper-btn");
  }

  async isHelperButtonEnabled() {
    return this.page.locator("#install-helper-btn").isEnabled();
  }

  async isHelperDotInstalled() {
    return (await this.count("#helper-status-dot.installed")) === 1;
  }

  async clickHelperButton() {
    await this.page.click("#install-helper-btn");
  }

  async helperNextWake() {
    return this.text("#wake-helper-next");
  }

  // Editor

  async openNewAlarm() {
    await this.openSettings();
    await this.page.click("#add-alarm-btn");
  }

  async editorTitle() {
    return this.text("#modal-title");
  }

  async isDeleteOffered() {
    return this.isVisible("#delete-alarm");
  }

  async setEditorDays(codes) {
    for (const box of await this.page.locator('input[name="days"]').all()) {
      await box.setChecked(codes.includes(await box.getAttribute("value")), { force: true });
    }
  }

  // fields: any of { time, label, repeatType, sound, volume, snoozeMinutes, fade }.
  async fillEditor(fields) {
    const inputs = {
      time: "#alarm-time",
      label: "#alarm-label",
      volume: "#volume-slider",
      snoozeMinutes: "#snooze-duration",
    };
    for (const [name, selector] of Object.entries(inputs)) {
      if (fields[name] !== undefined) {
        await this.page.fill(selector, String(fields[name]));
      }
    }
    if (fields.repeatType !== undefined) {
      await this.page.click(`.type-button[data-repeat-type="${fields.repeatType}"]`);
    }
    if (fields.sound !== undefined) {
      await this.page.selectOption("#alarm-sound", fields.sound);
    }
    if (fields.fade !== undefined) {
      await this.page.setChecked("#fade-enabled", fields.fade);
    }
  }

  // Types into the editor's time field the way a person does: clears it, then keys.
  async typeEditorTime(keys) {
    await this.page.fill("#alarm-time", "");
    for (const key of keys) {
      await this.page.keyboard.press(key);
    }
  }

  async leaveEditorTime() {
    await this.page.locator("#alarm-label").focus();
  }

  async editorTime() {
    return this.page.inputValue("#alarm-time");
  }

  async isEditorTimeMarked() {
    return (await this.count("#alarm-time.invalid")) === 1;
  }

  // The editor's snooze field as it reads: its title, the switch's text and the unit.
  async editorSnoozeLine() {
    return this.page.locator(".form-field", { has: this.page.locator("#snooze-enabled") }).innerText();
  }

  // The editor's label and volume as the controls hold them.
  async editorFields() {
    return { label: await this.page.inputValue("#alarm-label"), volume: await this.page.inputValue("#volume-slider") };
  }

  async saveEditor() {
    await this.page.click("#save-alarm");
  }

  async deleteEditedAlarm() {
    await this.page.click("#delete-alarm");
  }

  async isEditorOpen() {
    return this.isVisible("#alarm-modal");
  }

  async storedAlarms() {
    return this.page.evaluate((key) => JSON.parse(localStorage.getItem(key) || "[]"), STORED_ALARMS_KEY);
  }

  async screenshot(name) {
    fs.mkdirSync(SCREENSHOT_FOLDER, { recursive: true });
    const file = path.join(SCREENSHOT_FOLDER, `${name}.png`);
    // Lets the blinking colon and transitions settle into their shown state.
    await this.page.screenshot({ path: file, omitBackground: true, animations: "disabled" });
    return file;
  }
}

// One browser for the tests of a file: started before the first, stopped after the last.
function browserForTests(test) {
  let session = null;
  test.before(async () => {
    session = await BrowserSession.start();
  });
  test.after(async () => {
    await session.stop();
  });
  return { open: (options) => session.open(options) };
}

module.exports = { browserForTests };
