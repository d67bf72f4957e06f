// PageStorage: JSON values in the page's local storage, every key behind one prefix.
// Failures never throw out of here: they are logged and reported as false or null.
var PageStorage = (function () {
  "use strict";

  var PREFIX = "zerazi-viz-";
  var AVAILABLE_BYTES = 5 * 1024 * 1024;

  function backend() {
    return globalThis.localStorage;
  }

  function isAvailable() {
    try {
      var testKey = "__storage_test__";
      backend().setItem(testKey, testKey);
      backend().removeItem(testKey);
      return true;
    } catch {
      return false;
    }
  }

  // The outcome of one read, so that callers can tell an absent value from a damaged
  // one: { state: "present" | "absent" | "unavailable" | "damaged", value, text }.
  function read(key) {
    if (!isAvailable()) {
      console.warn("LocalStorage is unavailable");
      return { state: "unavailable", value: null, text: null };
    }
    var text;
    try {
      text = backend().getItem(PREFIX + key);
    } catch (error) {
      console.error("Load error:", error);
      return { state: "unavailable", value: null, text: null };
    }
    if (text === null || text === undefined) {
      return { state: "absent", value: null, text: null };
    }
    try {
      return { state: "present", value: JSON.parse(text), text: text };
    } catch (error) {
      console.error("Load error:", error);
      return { state: "damaged", value: null, text: text };
    }
  }

  function get(key) {
    return read(key).value;
  }

  function set(key, value) {
    if (!isAvailable()) {
      console.warn("LocalStorage is unavailable");
      return false;
    }
    try {
      backend().setItem(PREFIX + key, JSON.stringify(value));
      return true;
    } catch (error) {
      console.error("Save error:", error);
      return false;
    }
  }

  function remove(key) {
    try {
      backend().removeItem(PREFIX + key);
      return true;
    } catch (error) {
      console.error("Delete error:", error);
      return false;
    }
  }

  function prefixedKeys() {
    var found = [];
    for (var index = 0; index < backend().length; index += 1) {
      var key = backend().key(index);
      if (key !== null && key.indexOf(PREFIX) === 0) {
        found.push(key);
      }
    }
    return found;
  }

  function clear() {
    try {
      prefixedKeys().forEach(function (key) {
        backend().removeItem(key);
      });
      return true;
    } catch (error) {
      console.error("Delete error:", error);
      return false;
    }
  }

  function keys() {
    try {
      return prefixedKeys().map(function (key) {
        return key.slice(PREFIX.length);
      });
    } catch (error) {
      console.error("Load error:", error);
      return [];
    }
  }

  // Settings that other parts of the page keep under their own, unprefixed keys.
  function readPlain(key) {
    try {
      return backend().getItem(key);
    } catch (error) {
      console.error("Load error:", error);
      return null;
    }
  }

  function writePlain(key, text) {
    try {
      backend().setItem(key, text);
      return true;
    } catch (error) {
      console.error("Save error:", error);
      return false;
    }
  }

  function formatBytes(bytes) {
    var units = ["Bytes", "KB", "MB"];
    var unitIndex = 0;
    var amount = bytes;
    while (amount >= 1024 && unitIndex < units.length - 1) {
      amount /= 1024;
      unitIndex += 1;
    }
    return Number(amount.toFixed(2)) + " " + units[unitIndex];
  }

  function getUsage() {
    var used = 0;
    try {
      prefixedKeys().forEach(function (key) {
        used += 2 * (backend().getItem(key) || "").length;
      });
    } catch (error) {
      console.error("Load error:", error);
    }
    return {
      used: used,
      usedFormatted: formatBytes(used),
      available: AVAILABLE_BYTES,
      availableFormatted: "5 MB",
    };
  }

  return {
    PREFIX: PREFIX,
    isAvailable: isAvailable,
    read: read,
    get: get,
    set: set,
    remove: remove,
    clear: clear,
    keys: keys,
    getUsage: getUsage,
    readPlain: readPlain,
    writePlain: writePlain,
  };
})();
