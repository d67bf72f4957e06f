"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { browserForTests } = require("./clock-page.js");

const monday = (hour, minute, second = 0) => new Date(2026, 0, 5, hour, minute, second);

// Stands in for the native shell: answers each command from a table kept in
// localStorage (so it survives reloads) and records every call in window.nativeCalls.
function installFakeBridge() {
  window.nativeCalls = [];
  const state = JSON.parse(localStorage.getItem("fake-native") || "{}");
  const answers = {
    set_menu_language: () => null,
    is_wake_helper_installed: () => Boolean(state.installed),
    get_wake_helper_status: () => ({ next_wake: state.installed ? "2026-01-06T07:00:00" : null }),
    update_wake_schedule: (args) => "Wake schedule updated: " + args.nextWake,
    prevent_sleep: (args) => "Sleep prevented for " + args.minutes + " minutes",
    wake_screen: () => "Screen awakened",
    window_current_monitor: () => ({ workArea: { x: 0, y: 0, width: 1440, height: 875 }, scaleFactor: 2 }),
    window_set_size: () => null,
    window_start_dragging: () => null,
    window_close: () => null,
    window_hide: () => null,
    install_wake_helper: () => {
      if (state.slowInstall) {
        return new Promise(() => {});
      }
      if (state.refuseInstall) {
        throw new Error("Installation canceled by the user.");
      }
      state.installed = true;
      return "Wake Helper installed successfully.\n";
    },
    uninstall_wake_helper: () => {
      state.installed = false;
      return "Wake Helper uninstalled successfully.";
    },
  };
  window.webkit = {
    messageHandlers: {
      tockwell: {
        postMessage(text) {
          const message = JSON.parse(text);
          window.nativeCalls.push(message);
          try {
            return Promise.resolve(answers[message.command](message.args));
          } catch (error) {
            return Promise.reject(error);
          }
        },
      },
    },
  };
}

const alarms = [{ id: "a", time: "07:00", label: "", enabled: true, repeatType: "recurring", days: ["di"] }];

const session = browserForTests(test);

// The page on Monday 06:00 with the helper installed, once its start-up calls answered.
async function openWithInstalledHelper() {
  const page = await session.open({
    time: monday(6, 0),
    alarms,
    storage: { "fake-native": JSON.stringify({ installed: true }) },
    initScript: installFakeBridge,
  });
  await page.tick(100);
  return page;
}

test("with no helper installed the schedule is never written", async () => {
  const page = await session.open({ time: monday(6, 0), alarms, initScript: installFakeBridge });
  await page.tick(1000);
  assert.deepEqual(await page.nativeCalls("set_menu_language"), [
    { command: "set_menu_language", args: { language: "en" } },
  ]);
  assert.equal(await page.helperStatus(), "Not installed");
  assert.equal(await page.helperButtonText(), "Install Helper");
  await page.openNewAlarm();
  await page.saveEditor();
  await page.switchFirstAlarm();
  await page.tick(1000);
  assert.ok((await page.nativeCalls("is_wake_helper_installed")).length >= 3);
  assert.deepEqual(await page.nativeCalls("update_wake_schedule"), []);
  await page.close();
});

test("installing the helper shows it active and writes the schedule; a refused install says why", async () => {
  const page = await session.open({
    time: new Date(2026, 0, 9, 23, 0), // a Friday
    alarms: [{ id: "a", time: "07:00", label: "", enabled: true, days: ["mo"] }],
    initScript: installFakeBridge,
  });
  await page.openSettings();
  await page.clickHelperButton();
  await page.tick(100);
  assert.equal(await page.helperStatus(), "Active");
  assert.equal(await page.helperButtonText(), "Uninstall Helper");
  assert.equal(await page.isHelperDotInstalled(), true);
  assert.deepEqual((await page.nativeCalls("update_wake_schedule")).at(-1).args, {
    nextWake: "2026-01-12T07:00:00",
    alarmTime: "07:00",
    label: "Alarm",
  });
  await page.clickHelperButton();
  await page.tick(100);
  assert.equal(await page.helperStatus(), "Not installed");
  await page.setStoredText("fake-native", JSON.stringify({ refuseInstall: true }));
  await page.reload();
  await page.openSettings();
  await page.clickHelperButton();
  await page.tick(100);
  assert.deepEqual(page.dialogs, ["Error: Installation canceled by the user."]);
  assert.equal(await page.helperStatus(), "Not installed");
  assert.equal(await page.isHelperButtonEnabled(), true);
  await page.close();
});

test("an installed helper is synchronised at start and its next wake shown", async () => {
  const page = await openWithInstalledHelper();
  assert.equal(await page.helperNextWake(), "Next wake: 2026-01-06T07:00:00");
  assert.ok((await page.nativeCalls("update_wake_schedule")).length >= 1);
  await page.close();
});

test("the power switch prevents sleep for 12 hours and renews every 10 hours", async () => {
  const page = await session.open({ time: monday(6, 0), initScript: installFakeBridge });
  await page.openSettings();
  assert.equal(await page.powerStatus(), "Prevents your computer from sleeping while an alarm is active");
  await page.setPreventSleep(true);
  assert.equal(await page.powerStatus(), "✓ Sleep is being prevented");
  assert.deepEqual(await page.nativeCalls("prevent_sleep"), [{ command: "prevent_sleep", args: { minutes: 720 } }]);
  await page.tick(10 * 60 * 60 * 1000);
  assert.equal((await page.nativeCalls("prevent_sleep")).length, 2);
  await page.setPreventSleep(false);
  await page.tick(10 * 60 * 60 * 1000);
  assert.equal((await page.nativeCalls("prevent_sleep")).length, 2);
  await page.close();
});

test("the screen is woken 30 seconds before an alarm", async () => {
  const page = await session.open({ time: new Date(2026, 0, 6, 6, 59, 0), alarms, initScript: installFakeBridge });
  await page.tick(29 * 1000);
  assert.deepEqual(await page.nativeCalls("wake_screen"), []);
  await page.tick(1000);
  assert.equal((await page.nativeCalls("wake_screen")).length, 1);
  await page.close();
});

test("the size fits the monitor: 150 % on 1440 × 875 becomes 130 % and 910 × 845", async () => {
  const page = await session.open({ time: monday(6, 0), initScript: installFakeBridge });
  await page.openSettings();
  await page.chooseScale(150);
  await page.tick(100);
  assert.deepEqual((await page.nativeCalls("window_set_size")).at(-1).args, { width: 910, height: 845 });
  assert.equal(await page.chosenScale(), "130");
  assert.equal(await page.pageZoom(), "1.3");
  await page.close();
});

test("the clock face starts a window drag, its buttons do not; quit closes the window", async () => {
  const page = await session.open({ time: monday(6, 0), initScript: installFakeBridge });
  await page.pressAt(350, 250);
  assert.equal((await page.nativeCalls("window_start_dragging")).length, 1);
  await page.toggleTimeFormat();
  assert.equal((await page.nativeCalls("window_start_dragging")).length, 1);
  await page.quit();
  assert.equal((await page.nativeCalls("window_close")).length, 1);
  await page.close();
});

test("a language change retranslates the next wake and a running install", async () => {
  const page = await openWithInstalledHelper();
  await page.chooseLanguage("de");
  assert.equal(await page.helperNextWake(), "Nächstes Aufwachen: 2026-01-06T07:00:00");
  await page.setStoredText("fake-native", JSON.stringify({ slowInstall: true }));
  await page.reload();
  await page.openSettings();
  await page.clickHelperButton();
  await page.chooseLanguage("en");
  assert.equal(await page.helperButtonText(), "Installing…");
  assert.equal(await page.isHelperButtonEnabled(), false);
  await page.close();
});

test("with an alarm switched on, quitting asks first; Hide hides, Quit closes", async () => {
  const page = await session.open({ time: monday(6, 0), alarms, initScript: installFakeBridge });
  await page.quit();
  assert.equal(await page.quitQuestion(), "Alarms will not ring while Tockwell is closed");
  await page.answerQuit("hide");
  assert.equal(await page.quitQuestion(), null);
  assert.equal((await page.nativeCalls("window_hide")).length, 1);
  assert.deepEqual(await page.nativeCalls("window_close"), []);
  await page.quit();
  await page.answerQuit("quit");
  assert.equal((await page.nativeCalls("window_close")).length, 1);
  await page.close();
});
