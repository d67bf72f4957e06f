"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain } = require("./harness.js");

function fakeSelect() {
  return {
    value: "",
    disabled: false,
    options: [],
    appendChild(option) {
      this.options.push(option);
    },
    addEventListener() {},
  };
}

function pageWithControls(storage) {
  const root = { dataset: {}, style: { zoom: "", setProperty() {} }, lang: "" };
  const document = { documentElement: root, querySelectorAll: () => [], getElementById: () => null };
  const page = loadPage({
    storage,
    globals: {
      document,
      Option: class {
        constructor(text, value) {
          this.text = text;
          this.value = value;
        }
      },
    },
  });
  const controls = { profile: fakeSelect(), scale: fakeSelect(), status: { textContent: "", hidden: true } };
  return { ...page, root, controls };
}

function fakeWindow(monitor, failResize) {
  const sizes = [];
  return {
    sizes,
    currentMonitor: () => Promise.resolve(monitor),
    setSize: (size) =>
      failResize ? Promise.reject(new Error("no window")) : (sizes.push(size), Promise.resolve(null)),
  };
}

test("the scale that fits the monitor's work area", () => {
  const { context } = loadPage();
  const cases = [
    { requested: 150, area: { width: 1440, height: 875 }, expected: 130 },
    { requested: 100, area: { width: 1440, height: 875 }, expected: 100 },
    { requested: 150, area: { width: 1920, height: 1050 }, expected: 150 },
    { requested: 120, area: { width: 1280, height: 720 }, expected: 110 },
    { requested: 100, area: { width: 400, height: 300 }, expected: 70 },
    { requested: 150, area: null, expected: 150 },
  ];
  for (const { requested, area, expected } of cases) {
    const monitor = area ? { workArea: area, scaleFactor: 2 } : null;
    assert.equal(context.Appearance.fittingScale(requested, monitor), expected, JSON.stringify({ requested, area }));
  }
  assert.deepEqual(plain(context.Appearance.windowSizeFor(130)), { width: 910, height: 845 });
});

test("150 % on a 1440 × 875 work area resizes the window to 910 × 845 and zooms by 1.3", async () => {
  const { context, controls, root, localStorage } = pageWithControls({
    "tockwell-appearance": JSON.stringify({ profile: "amber", scale: 150 }),
  });
  const window = fakeWindow({ workArea: { x: 0, y: 25, width: 1440, height: 875 }, scaleFactor: 2 });
  await context.Appearance.init(controls, window);
  assert.deepEqual(plain(window.sizes), [{ width: 910, height: 845 }]);
  assert.equal(root.style.zoom, "1.3");
  assert.equal(root.dataset.profile, "amber");
  assert.equal(controls.scale.value, "130");
  assert.equal(controls.scale.disabled, false);
  assert.deepEqual(JSON.parse(localStorage.entries.get("tockwell-appearance")), { profile: "amber", scale: 130 });
  assert.equal(controls.scale.options.length, 9);
  assert.equal(controls.scale.options[0].text, "70 %");
});

test("unknown stored values count as blue and 100 %", async () => {
  for (const stored of [{ profile: "pink", scale: 105 }, "not an object", null]) {
    const { context, controls, root } = pageWithControls({ "tockwell-appearance": JSON.stringify(stored) });
    await context.Appearance.init(controls, null);
    assert.equal(root.dataset.profile, "blue");
    assert.equal(root.style.zoom, "1");
    assert.equal(controls.scale.value, "100");
  }
  const { context, controls, root } = pageWithControls({ "tockwell-appearance": "{damaged" });
  await context.Appearance.init(controls, null);
  assert.equal(root.dataset.profile, "blue");
});

test("a failed resize keeps the previous scale and says so", async () => {
  const { context, controls, root } = pageWithControls();
  await context.Appearance.init(controls, null);
  const failing = fakeWindow({ workArea: { width: 3000, height: 2000 } }, true);
  const { context: second, controls: secondControls, root: secondRoot } = pageWithControls();
  await second.Appearance.init(secondControls, failing);
  assert.equal(secondControls.status.textContent, "The window could not be resized.");
  assert.equal(secondControls.status.hidden, false);
  assert.equal(secondRoot.style.zoom, "");
  assert.equal(secondControls.scale.value, "100");
  assert.equal(secondControls.scale.disabled, false);
  assert.equal(root.style.zoom, "1");
  await context.Appearance.setScale(80);
  assert.equal(root.style.zoom, "0.8");
  assert.equal(controls.status.hidden, true);
});

test("night periods, also across midnight", () => {
  const { context } = loadPage();
  const at = (hour, minute) => new Date(2026, 0, 5, hour, minute);
  const cases = [
    { start: "22:00", end: "06:00", now: at(5, 59), expected: true },
    { start: "22:00", end: "06:00", now: at(6, 0), expected: false },
    { start: "22:00", end: "06:00", now: at(22, 0), expected: true },
    { start: "22:00", end: "06:00", now: at(21, 59), expected: false },
    { start: "22:00", end: "06:00", now: at(0, 0), expected: true },
    { start: "13:00", end: "14:00", now: at(13, 0), expected: true },
    { start: "13:00", end: "14:00", now: at(14, 0), expected: false },
    { start: "13:00", end: "14:00", now: at(12, 59), expected: false },
    { start: "08:00", end: "08:00", now: at(8, 0), expected: false },
    { start: "08:00", end: "08:00", now: at(20, 0), expected: false },
  ];
  for (const { start, end, now, expected } of cases) {
    assert.equal(
      context.Appearance.isNightTime(start, end, now),
      expected,
      `${start}-${end} at ${now.getHours()}:${now.getMinutes()}`,
    );
  }
});
