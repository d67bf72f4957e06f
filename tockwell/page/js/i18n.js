// I18n: the page's texts in English and German, the language choice and switch, and the
// binding of texts to marked elements (data-i18n, -title, -aria-label, -placeholder).
var I18n = (function () {
  "use strict";

  var LANGUAGE_KEY = "tockwell-language";
  var CHANGED_EVENT = "tockwell-language-changed";

  var TEXTS = {
    en: {
      settings: "Settings",
      quit: "Quit Tockwell",
      toggleTimeFormat: "Toggle 12/24-hour format",
      noAlarmSet: "No alarm set",
      alarmSettings: "Alarm Settings",
      language: "Language",
      addAlarm: "+ Add Alarm",
      colorProfile: "Color profile",
      interfaceScale: "Size",
      scaleFailed: "The window could not be resized.",
      noAlarms: "No alarms set",
      sleepMode: "🌙 Sleep Mode",
      brightness: "Brightness",
      autoStart: "Auto-start at",
      autoEnd: "Auto-end at",
      powerManagement: "⚡ Power Management",
      powerInactive: "Prevents your computer from sleeping while an alarm is active",
      powerActive: "✓ Sleep is being prevented",
      wakeFromSleep: "Wake from Sleep",
      checking: "Checking…",
      wakeHelperDescription: "Installs a system helper that wakes your computer from sleep before an alarm rings.",
      installHelper: "Install Helper",
      uninstallHelper: "Uninstall Helper",
      installing: "Installing…",
      removing: "Removing…",
      active: "Active",
      notInstalled: "Not installed",
      nextWake: "Next wake: {value}",
      error: "Error: {value}",
      bridgeUnavailable: "The native interface is unavailable. Please run Tockwell as a desktop app.",
      newAlarm: "New Alarm",
      editAlarm: "Edit Alarm",
      close: "Close",
      alarmTime: "Alarm Time",
      label: "Label",
      labelPlaceholder: "e.g. Wake up",
      type: "Type",
      recurring: "Recurring",
      once: "Once",
      days: "Days",
      sound: "Sound",
      volumeFade: "Volume Fade",
      fadeIn: "Fade in",
      snooze: "Snooze",
      snoozeOn: "On",
      delete: "Delete",
      save: "Save",
      selectDay: "Please select at least one day.",
      quitWarning: "Alarms will not ring while Tockwell is closed",
      quitAnyway: "Quit",
      hide: "Hide",
      alarmRinging: "⏰ ALARM!",
      stop: "Stop",
      snoozeMinutes: "Snooze: {minutes} min",
      today: "Today",
      tomorrow: "Tomorrow",
      alarm: "Alarm",
      weekdays: {
        full: {
          so: "Sunday",
          mo: "Monday",
          di: "Tuesday",
          mi: "Wednesday",
          do: "Thursday",
          fr: "Friday",
          sa: "Saturday",
        },
        short: { so: "SUN", mo: "MON", di: "TUE", mi: "WED", do: "THU", fr: "FRI", sa: "SAT" },
        narrow: { so: "S", mo: "M", di: "T", mi: "W", do: "T", fr: "F", sa: "S" },
      },
      sounds: {
        gentleRise: "🌅 Gentle Rise",
        morningBirds: "🐦 Morning Birds",
        oceanWaves: "🌊 Ocean Waves",
        windChimes: "🎐 Wind Chimes",
        softPiano: "🎹 Soft Piano",
        zenBells: "🔔 Zen Bells",
        digitalBeep: "📟 Digital Beep",
        classicAlarm: "⏰ Classic Alarm",
        rooster: "🐓 Rooster",
        harp: "🎵 Harp",
      },
    },
    de: {
      settings: "Einstellungen",
      quit: "Tockwell beenden",
      toggleTimeFormat: "Zwischen 12- und 24-Stunden-Format wechseln",
      noAlarmSet: "Kein Wecker gestellt",
      alarmSettings: "Wecker-Einstellungen",
      language: "Sprache",
      addAlarm: "+ Wecker hinzufügen",
      colorProfile: "Farbprofil",
      interfaceScale: "Größe",
      scaleFailed: "Die Fenstergröße konnte nicht geändert werden.",
      noAlarms: "Keine Wecker eingerichtet",
      sleepMode: "🌙 Nachtmodus",
      brightness: "Helligkeit",
      autoStart: "Automatisch ab",
      autoEnd: "Automatisch bis",
      powerManagement: "⚡ Energieverwaltung",
      powerInactive: "Verhindert den Ruhezustand des Computers, solange ein Wecker aktiv ist",
      powerActive: "✓ Ruhezustand wird verhindert",
      wakeFromSleep: "Aus Ruhezustand aufwecken",
      checking: "Wird geprüft…",
      wakeHelperDescription:
        "Installiert einen Systemdienst, der den Computer vor einem Wecktermin aus dem Ruhezustand aufweckt.",
      installHelper: "Systemdienst installieren",
      uninstallHelper: "Systemdienst entfernen",
      installing: "Wird installiert…",
      removing: "Wird entfernt…",
      active: "Aktiv",
      notInstalled: "Nicht installiert",
      nextWake: "Nächstes Aufwachen: {value}",
      error: "Fehler: {value}",
      bridgeUnavailable: "Die native Schnittstelle ist nicht verfügbar. Bitte starte Tockwell als Desktop-App.",
      newAlarm: "Neuer Wecker",
      editAlarm: "Wecker bearbeiten",
      close: "Schließen",
      alarmTime: "Weckzeit",
      label: "Bezeichnung",
      labelPlaceholder: "z. B. Aufstehen",
      type: "Typ",
      recurring: "Wiederkehrend",
      once: "Einmalig",
      days: "Tage",
      sound: "Weckton",
      volumeFade: "Lautstärke",
      fadeIn: "Langsam lauter werden",
      snooze: "Schlummern",
      snoozeOn: "An",
      delete: "Löschen",
      save: "Speichern",
      selectDay: "Bitte mindestens einen Tag auswählen.",
      quitWarning: "Wecker klingeln nicht, solange Tockwell geschlossen ist",
      quitAnyway: "Beenden",
      hide: "Ausblenden",
      alarmRinging: "⏰ WECKER!",
      stop: "Beenden",
      snoozeMinutes: "Schlummern: {minutes} Min.",
      today: "Heute",
      tomorrow: "Morgen",
      alarm: "Wecker",
      weekdays: {
        full: {
          so: "Sonntag",
          mo: "Montag",
          di: "Dienstag",
          mi: "Mittwoch",
          do: "Donnerstag",
          fr: "Freitag",
          sa: "Samstag",
        },
        short: { so: "SO", mo: "MO", di: "DI", mi: "MI", do: "DO", fr: "FR", sa: "SA" },
        narrow: { so: "S", mo: "M", di: "D", mi: "M", do: "D", fr: "F", sa: "S" },
      },
      sounds: {
        gentleRise: "🌅 Sanftes Erwachen",
        morningBirds: "🐦 Morgenvögel",
        oceanWaves: "🌊 Meereswellen",
        windChimes: "🎐 Windspiel",
        softPiano: "🎹 Sanftes Klavier",
        zenBells: "🔔 Zen-Glocken",
        digitalBeep: "📟 Digitaler Signalton",
        classicAlarm: "⏰ Klassischer Wecker",
        rooster: "🐓 Hahn",
        harp: "🎵 Harfe",
      },
    },
  };

  // Element attribute → what the text of its key fills.
  var BINDINGS = [
    {
      attribute: "data-i18n",
      fill: function (element, text) {
        element.textContent = text;
      },
    },
    {
      attribute: "data-i18n-title",
      fill: function (element, text) {
        element.title = text;
      },
    },
    {
      attribute: "data-i18n-aria-label",
      fill: function (element, text) {
        element.setAttribute("aria-label", text);
      },
    },
    {
      attribute: "data-i18n-placeholder",
      fill: function (element, text) {
        element.placeholder = text;
      },
    },
  ];

  var language = "en";
  var reportLanguage = function () {};

  function lookup(table, key) {
    return key.split(".").reduce(function (node, part) {
      return node !== null && typeof node === "object" && Object.prototype.hasOwnProperty.call(node, part)
        ? node[part]
        : undefined;
    }, table);
  }

  function t(key, values) {
    var text = lookup(TEXTS[language], key);
    if (text === undefined) {
      text = lookup(TEXTS.en, key);
    }
    if (typeof text !== "string") {
      return key;
    }
    return text.replace(/\{(\w+)\}/g, function (whole, name) {
      return values && values[name] !== undefined && values[name] !== null ? String(values[name]) : whole;
    });
  }

  function normalize(code) {
    return code === "de" ? "de" : "en";
  }

  function chooseLanguage(preferredLanguages) {
    var stored = PageStorage.readPlain(LANGUAGE_KEY);
    if (stored === "de" || stored === "en") {
      return stored;
    }
    var prefersGerman = preferredLanguages.some(function (entry) {
      return typeof entry === "string" && entry.toLowerCase().indexOf("de") === 0;
    });
    return prefersGerman ? "de" : "en";
  }

  function apply(root) {
    var scope = root || document;
    document.documentElement.lang = language;
    BINDINGS.forEach(function (binding) {
      scope.querySelectorAll("[" + binding.attribute + "]").forEach(function (element) {
        binding.fill(element, t(element.getAttribute(binding.attribute)));
      });
    });
    var selector = document.getElementById("language-select");
    if (selector) {
      selector.value = language;
    }
  }

  // options.preferredLanguages: the browser's list; options.report(code): tells the
  // native menu which language the page shows.
  function init(options) {
    var settings = options || {};
    if (settings.report) {
      reportLanguage = settings.report;
    }
    language = chooseLanguage(settings.preferredLanguages || []);
    apply();
    reportLanguage(language);
  }

  function setLanguage(code, persist) {
    language = normalize(code);
    if (persist !== false) {
      PageStorage.writePlain(LANGUAGE_KEY, language);
    }
    apply();
    reportLanguage(language);
    document.dispatchEvent(new CustomEvent(CHANGED_EVENT, { detail: { language: language } }));
  }

  function getLanguage() {
    return language;
  }

  return {
    CHANGED_EVENT: CHANGED_EVENT,
    init: init,
    setLanguage: setLanguage,
    getLanguage: getLanguage,
    t: t,
    apply: apply,
  };
})();
