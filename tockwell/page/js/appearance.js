// Appearance: the colour profile, the window scale (through the native window operations)
// and the night dimming of the clock faces.
var Appearance = (function () {
  "use strict";

  var STORE_KEY = "tockwell-appearance";
  var PROFILES = ["blue", "amber", "red", "green", "mono"];
  var PROFILE_NAMES = {
    blue: "Classic Blue",
    amber: "Amber",
    red: "Night Red",
    green: "Forest Green",
    mono: "Monochrome",
  };
  var SCALES = [70, 80, 90, 100, 110, 120, 130, 140, 150];
  var BASE_WIDTH = 700;
  var BASE_HEIGHT = 650;

  var profile = "blue";
  var scale = 100;
  var controls = null;
  var windowOperations = null;

  function normalizeProfile(value) {
    return PROFILES.indexOf(value) >= 0 ? value : "blue";
  }

  function normalizeScale(value) {
    return SCALES.indexOf(value) >= 0 ? value : 100;
  }

  function load() {
    var text = PageStorage.readPlain(STORE_KEY);
    var stored = null;
    try {
      stored = text ? JSON.parse(text) : null;
    } catch (error) {
      console.warn("Appearance settings unreadable:", error);
    }
    var settings = stored !== null && typeof stored === "object" ? stored : {};
    return { profile: normalizeProfile(settings.profile), scale: normalizeScale(settings.scale) };
  }

  function save() {
    PageStorage.writePlain(STORE_KEY, JSON.stringify({ profile: profile, scale: scale }));
  }

  // The scale the window can take on a monitor whose work area is given in logical
  // points: the requested one, or the largest listed scale that still fits.
  function fittingScale(requested, monitor) {
    var area = monitor && monitor.workArea;
    var largestFit =
      area && area.width > 0 && area.height > 0
        ? Math.min(area.width / BASE_WIDTH, area.height / BASE_HEIGHT) * 100
        : 150;
    var fitting = SCALES.filter(function (candidate) {
      return candidate <= largestFit;
    });
    var largestListed = fitting.length > 0 ? fitting[fitting.length - 1] : SCALES[0];
    return Math.min(requested, largestListed);
  }

  function windowSizeFor(effectiveScale) {
    return {
      width: Math.round((BASE_WIDTH * effectiveScale) / 100),
      height: Math.round((BASE_HEIGHT * effectiveScale) / 100),
    };
  }

  async function resizedScale(requested) {
    if (!windowOperations) {
      return requested;
    }
    var monitor = await windowOperations.currentMonitor();
    var effective = fittingScale(requested, monitor);
    await windowOperations.setSize(windowSizeFor(effective));
    return effective;
  }

  function showStatus(text) {
    controls.status.textContent = text;
    controls.status.hidden = text === "";
  }

  async function setScale(requested) {
    controls.scale.disabled = true;
    showStatus("");
    try {
      scale = await resizedScale(normalizeScale(requested));
      document.documentElement.style.zoom = String(scale / 100);
      // Patterns that must land on whole screen pixels read the zoom (the speaker grille).
      document.documentElement.style.setProperty("--page-zoom", String(scale / 100));
      save();
    } catch (error) {
      console.error("Scale error:", error);
      showStatus(I18n.t("scaleFailed"));
    }
    controls.scale.value = String(scale);
    controls.scale.disabled = false;
  }

  function setProfile(value) {
    profile = normalizeProfile(value);
    document.documentElement.dataset.profile = profile;
    controls.profile.value = profile;
    save();
  }

  function fillSelectors() {
    PROFILES.forEach(function (name) {
      controls.profile.appendChild(new Option(PROFILE_NAMES[name], name));
    });
    SCALES.forEach(function (value) {
      controls.scale.appendChild(new Option(value + " %", String(value)));
    });
  }

  // elements: { profile, scale, status }; operations: null without the native window,
  // else { currentMonitor(): Promise, setSize({width, height}): Promise }.
  function init(elements, operations) {
    controls = elements;
    windowOperations = operations;
    fillSelectors();
    var stored = load();
    setProfile(stored.profile);
    controls.profile.addEventListener("change", function () {
      setProfile(controls.profile.value);
    });
    controls.scale.addEventListener("change", function () {
      setScale(Number(controls.scale.value));
    });
    return setScale(stored.scale);
  }

  function minutesOfDay(text) {
    var parts = String(text).split(":");
    return Number(parts[0]) * 60 + Number(parts[1]);
  }

  // Whether the night period from startText to endText ("HH:MM") covers the instant; a
  // start after the end crosses midnight, equal times never cover anything.
  function isNightTime(startText, endText, now) {
    var current = now.getHours() * 60 + now.getMinutes();
    var start = minutesOfDay(startText);
    var end = minutesOfDay(endText);
    if (start > end) {
      return current >= start || current < end;
    }
    return start <= current && current < end;
  }

  function setNightDimming(active, brightnessPercent) {
    document.documentElement.style.setProperty("--night-brightness", String(brightnessPercent / 100));
    document.body.classList.toggle("night-mode", active);
  }

  return {
    PROFILES: PROFILES,
    SCALES: SCALES,
    init: init,
    setProfile: setProfile,
    setScale: setScale,
    fittingScale: fittingScale,
    windowSizeFor: windowSizeFor,
    isNightTime: isNightTime,
    setNightDimming: setNightDimming,
    getScale: function () {
      return scale;
    },
  };
})();
