"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, FakeLocalStorage } = require("./harness.js");

test("values are stored as JSON under the prefix", () => {
  const { context, localStorage } = loadPage();
  assert.equal(context.PageStorage.set("answer", { value: 42 }), true);
  assert.equal(localStorage.entries.get("zerazi-viz-answer"), '{"value":42}');
  assert.deepEqual(plain(context.PageStorage.get("answer")), { value: 42 });
  assert.equal(context.PageStorage.get("missing"), null);
});

test("text that is not JSON reads as null with a load error", () => {
  const { context, console } = loadPage({ storage: { "zerazi-viz-broken": "{not json" } });
  assert.equal(context.PageStorage.get("broken"), null);
  assert.equal(context.PageStorage.read("broken").state, "damaged");
  assert.ok(console.lines.some((line) => line.level === "error" && line.text.startsWith("Load error:")));
});

test("storage that throws is reported as unavailable, never thrown", () => {
  const storage = new FakeLocalStorage({ "zerazi-viz-kept": "1" });
  const { context, console } = loadPage({ storage });
  storage.failWrites = true;
  storage.failReads = true;
  assert.equal(context.PageStorage.isAvailable(), false);
  assert.equal(context.PageStorage.set("kept", 2), false);
  assert.equal(context.PageStorage.get("kept"), null);
  assert.equal(context.PageStorage.remove("kept"), false);
  assert.ok(console.lines.some((line) => line.text === "LocalStorage is unavailable"));
  assert.ok(console.lines.some((line) => line.text.startsWith("Delete error:")));
  storage.failReads = false;
  assert.equal(storage.getItem("zerazi-viz-kept"), "1");
});

test("clear and keys touch only prefixed keys", () => {
  const { context, localStorage } = loadPage({
    storage: { "zerazi-viz-one": "1", "zerazi-viz-two": "2", "tockwell-language": "de" },
  });
  assert.deepEqual(plain(context.PageStorage.keys()).sort(), ["one", "two"]);
  assert.equal(context.PageStorage.clear(), true);
  assert.deepEqual(Array.from(localStorage.entries.keys()), ["tockwell-language"]);
});

test("usage counts two bytes per character of the prefixed values", () => {
  const { context } = loadPage({ storage: { "zerazi-viz-a": "x".repeat(300), other: "y".repeat(1000) } });
  const usage = plain(context.PageStorage.getUsage());
  assert.equal(usage.used, 600);
  assert.equal(usage.usedFormatted, "600 Bytes");
  assert.equal(usage.available, 5 * 1024 * 1024);
  assert.equal(usage.availableFormatted, "5 MB");
  context.PageStorage.set("b", "z".repeat(1000));
  assert.equal(context.PageStorage.getUsage().usedFormatted, "2.54 KB");
});
