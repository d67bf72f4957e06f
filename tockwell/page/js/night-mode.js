// NightMode: the night dimming's settings, read back checked from storage, saved, and the
// rule for when the dimming applies. No DOM: the view draws the dimming.
var NightMode = (function () {
  "use strict";

  var STORAGE_KEY = "sleepModeSettings";
  var DEFAULT_BRIGHTNESS = 20;
  var DEFAULT_START = "22:00";
  var DEFAULT_END = "06:00";

  function defaults() {
    return {
      enabled: false,
      brightness: DEFAULT_BRIGHTNESS,
      autoStartTime: DEFAULT_START,
      autoEndTime: DEFAULT_END,
      isActive: false,
    };
  }

  function isBrightness(value) {
    return Number.isInteger(value) && value >= 5 && value <= 100;
  }

  // Damaged or partly wrong settings fall back field by field and leave the stored text
  // as it was until the next change. The dimming starts inactive whatever was stored, so
  // that the first check dims again.
  function load() {
    var settings = defaults();
    var stored = null;
    try {
      stored = JSON.parse(PageStorage.readPlain(STORAGE_KEY) || "null");
    } catch (error) {
      console.warn("Sleep mode settings unreadable:", error);
    }
    if (stored !== null && typeof stored === "object") {
      settings.enabled = stored.enabled === true;
      settings.brightness = isBrightness(stored.brightness) ? stored.brightness : DEFAULT_BRIGHTNESS;
      settings.autoStartTime = typeof stored.autoStartTime === "string" ? stored.autoStartTime : DEFAULT_START;
      settings.autoEndTime = typeof stored.autoEndTime === "string" ? stored.autoEndTime : DEFAULT_END;
    }
    return settings;
  }

  function save(settings) {
    PageStorage.writePlain(STORAGE_KEY, JSON.stringify(settings));
  }

  function shouldBeActive(settings, now) {
    return settings.enabled && Appearance.isNightTime(settings.autoStartTime, settings.autoEndTime, now);
  }

  return { load: load, save: save, shouldBeActive: shouldBeActive };
})();
