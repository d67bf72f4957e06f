// The page's scripts are classic scripts that share one global scope: each module's one
// global is declared here, so that a misspelt or missing name fails the lint.
"use strict";

const js = require("@eslint/js");
const globals = require("globals");

const pageModules = {
  AlarmManager: "readonly",
  Appearance: "readonly",
  AudioPlayer: "readonly",
  ClockRules: "readonly",
  I18n: "readonly",
  NativeBridge: "readonly",
  NightMode: "readonly",
  PageStorage: "readonly",
  WakeSchedule: "readonly",
  createPageView: "readonly",
  createQuitQuestion: "readonly",
  createTockwellApp: "readonly",
  createTockwellPage: "readonly",
  createWakeHelperPanel: "readonly",
};

module.exports = [
  { ignores: ["node_modules/", "assets/", "screenshots/"] },
  js.configs.recommended,
  {
    files: ["js/**/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, ...pageModules },
    },
    rules: {
      // A module's own global is both declared above and defined by its file.
      "no-redeclare": ["error", { builtinGlobals: false }],
      // A module's global is used by the files loaded after it.
      "no-unused-vars": ["error", { vars: "local" }],
    },
  },
  {
    files: ["eslint.config.js", "tools/**/*.js", "tests/**/*.js"],
    languageOptions: { sourceType: "commonjs", globals: globals.node },
  },
  {
    // What the browser tests hand to page.evaluate runs inside the page.
    files: ["tests/browser/**/*.js"],
    languageOptions: { globals: { ...globals.browser, ...pageModules } },
  },
];
