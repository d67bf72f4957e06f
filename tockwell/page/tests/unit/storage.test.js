"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, FakeLocalStorage } = require("./harness.js");

test("values are stored as JSON under the prefix", () => {
  const { context, localStorage } = loadPage();
  assert.equal(context.Storage.set("answer", { value: 42 }), true);
  assert.equal(localStorage.entries.get("zerazi-viz-answer"), '{"value":42}');
  assert.deepEqual(plain(context.Storage.get("answer")), { value: 42 });
  assert.equal(context.Storage.get("missing"), null);
});

test("text that is not JSON reads as null with a load error", () => {
  const { context, console } = loadPage({ storage: { "zerazi-viz-broken": "{not json" } });
  assert.equal(context.Storage.get("broken"), null);
  assert.equal(context.Storage.read("broken").state, "damaged");
  assert.ok(console.lines.some((line) => line.level === "error" && line.text.startsWith("Load error:")));
});

test("storage that throws is reported as unavailable, never thrown", () => {
  const storage = new FakeLocalStorage({ "zerazi-viz-kept": "1" });
  const { context, console } = loadPage({ storage });
  storage.failWrites = true;
  storage.failReads = true;
  assert.equal(context.Storage.isAvailable(), false);
  assert.equal(context.Storage.set("kept", 2), false);
  assert.equal(context.Storage.get("kept"), null);
  assert.equal(context.Storage.remove("kept"), false);
  assert.ok(console.lines.some((line) => line.text === "LocalStorage is unavailable"));
  assert.ok(console.lines.some((line) => line.text.startsWith("Delete error:")));
  storage.failReads = false;
  assert.equal(storage.getItem("zerazi-viz-kept"), "1");
});

test("clear and keys touch only prefixed keys", () => {
  const { context, localStorage } = loadPage({
    storage: { "zerazi-viz-one": "1", "zerazi-viz-two": "2", "tockwell-language": "de" },
  });
  assert.deepEqual(plain(context.Storage.keys()).sort(), ["one", "two"]);
  assert.equal(context.Storage.clear(), true);
  assert.deepEqual(Array.from(localStorage.entries.keys()), ["tockwell-language"]);
});

test("usage counts two bytes per character of the prefixed values", () => {
  const { context } = loadPage({ storage: { "zerazi-viz-a": "x".repeat(300), other: "y".repeat(1000) } });
  const usage = plain(context.Storage.getUsage());
  assert.equal(usage.used, 600);
  assert.equal(usage.usedFormatted, "600 Bytes");
  assert.equal(usage.available, 5 * 1024 * 1024);
  assert.equal(usage.availableFormatted, "5 MB");
  context.Storage.set("b", "z".repeat(1000));
  assert.equal(context.Storage.getUsage().usedFormatted, "2.54 KB");
});
