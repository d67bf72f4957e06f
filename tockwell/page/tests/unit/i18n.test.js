"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { loadPage } = require("./harness.js");

// Just enough of a document for applying texts: no marked elements, recorded events.
function fakeDocument() {
  const events = [];
  return {
    events,
    documentElement: { lang: "" },
    querySelectorAll: () => [],
    getElementById: () => null,
    dispatchEvent: (event) => events.push(event),
  };
}

class FakeCustomEvent {
  constructor(type, init) {
    this.type = type;
    this.detail = init && init.detail;
  }
}

function pageWithDocument(storage) {
  const document = fakeDocument();
  const page = loadPage({ storage, globals: { document, CustomEvent: FakeCustomEvent } });
  return { ...page, document };
}

test("lookup falls back to English, then to the key; values fill their names", () => {
  const { context } = loadPage();
  const { I18n } = context;
  const cases = [
    { language: "en", key: "snoozeMinutes", values: { minutes: 9 }, expected: "Snooze: 9 min" },
    { language: "de", key: "snoozeMinutes", values: { minutes: 9 }, expected: "Schlummern: 9 Min." },
    { language: "en", key: "snoozeMinutes", values: undefined, expected: "Snooze: {minutes} min" },
    { language: "de", key: "nextWake", values: { other: 1 }, expected: "Nächstes Aufwachen: {value}" },
    { language: "de", key: "weekdays.full.mi", values: undefined, expected: "Mittwoch" },
    { language: "en", key: "weekdays.narrow.do", values: undefined, expected: "T" },
    { language: "de", key: "sounds.rooster", values: undefined, expected: "🐓 Hahn" },
    { language: "de", key: "no.such.key", values: undefined, expected: "no.such.key" },
    { language: "en", key: "weekdays.full", values: undefined, expected: "weekdays.full" },
    {
      language: "en",
      key: "error",
      values: { value: "Installation canceled by the user." },
      expected: "Error: Installation canceled by the user.",
    },
  ];
  const document = fakeDocument();
  context.document = document;
  context.CustomEvent = FakeCustomEvent;
  for (const { language, key, values, expected } of cases) {
    I18n.setLanguage(language, false);
    assert.equal(I18n.t(key, values), expected, `${language} ${key}`);
  }
});

test("every text key the page marks exists in both languages", () => {
  const html = fs.readFileSync(path.join(__dirname, "..", "..", "index.html"), "utf8");
  const keys = new Set(Array.from(html.matchAll(/data-i18n(?:-[a-z-]+)?="([^"]+)"/g), (match) => match[1]));
  assert.ok(keys.size > 40);
  for (const language of ["en", "de"]) {
    const { context } = pageWithDocument({ "tockwell-language": language });
    context.I18n.init({ preferredLanguages: [] });
    const unknown = Array.from(keys).filter((key) => context.I18n.t(key) === key);
    assert.deepEqual(unknown, [], language);
  }
});

test("German texts differ from the English ones where the tables say so", () => {
  const { context } = pageWithDocument({ "tockwell-language": "de" });
  context.I18n.init({ preferredLanguages: [] });
  assert.equal(context.I18n.t("addAlarm"), "+ Wecker hinzufügen");
  assert.equal(context.I18n.t("weekdays.short.di"), "DI");
  assert.equal(context.I18n.t("weekdays.narrow.di"), "D");
  assert.equal(context.I18n.t("powerActive"), "✓ Ruhezustand wird verhindert");
});

test("the language at start: a stored de/en wins, else any preferred German, else English", () => {
  const cases = [
    { stored: "de", preferred: ["en-US"], expected: "de" },
    { stored: "en", preferred: ["de-DE"], expected: "en" },
    { stored: "fr", preferred: ["fr-FR", "DE-at"], expected: "de" },
    { stored: undefined, preferred: ["de"], expected: "de" },
    { stored: undefined, preferred: ["en-GB", "fr"], expected: "en" },
    { stored: undefined, preferred: [], expected: "en" },
  ];
  for (const { stored, preferred, expected } of cases) {
    const { context, document } = pageWithDocument(stored ? { "tockwell-language": stored } : {});
    const reported = [];
    context.I18n.init({ preferredLanguages: preferred, report: (language) => reported.push(language) });
    assert.equal(context.I18n.getLanguage(), expected, JSON.stringify({ stored, preferred }));
    assert.equal(document.documentElement.lang, expected);
    assert.deepEqual(reported, [expected]);
  }
});

test("choosing a language stores it, reports it and announces the change", () => {
  const { context, document, localStorage } = pageWithDocument();
  const reported = [];
  context.I18n.init({ preferredLanguages: ["en"], report: (language) => reported.push(language) });
  context.I18n.setLanguage("de");
  assert.equal(localStorage.entries.get("tockwell-language"), "de");
  context.I18n.setLanguage("xx");
  assert.equal(context.I18n.getLanguage(), "en");
  assert.deepEqual(reported, ["en", "de", "en"]);
  assert.deepEqual(
    document.events.map((event) => [event.type, event.detail.language]),
    [
      ["tockwell-language-changed", "de"],
      ["tockwell-language-changed", "en"],
    ],
  );
});

test("storage that throws leaves the language choice to the preferred languages", () => {
  const { context, localStorage } = pageWithDocument();
  localStorage.failReads = true;
  localStorage.failWrites = true;
  context.I18n.init({ preferredLanguages: ["de-CH"] });
  assert.equal(context.I18n.getLanguage(), "de");
  context.I18n.setLanguage("en");
  assert.equal(context.I18n.getLanguage(), "en");
});
