// NativeBridge: named commands to the native shell; every call a promise with a time-out.
var NativeBridge = (function () {
  "use strict";

  var DEFAULT_TIMEOUT_MILLISECONDS = 30 * 1000;
  // The install commands wait for an administrator's password dialog.
  var LONG_TIMEOUT_MILLISECONDS = 10 * 60 * 1000;
  var LONG_COMMANDS = ["install_wake_helper", "uninstall_wake_helper"];
  // The shell dispatches it on the document.
  var ACTION_EVENT = "tockwell-native-action";

  function handler() {
    var webkit = globalThis.webkit;
    return webkit && webkit.messageHandlers && webkit.messageHandlers.tockwell;
  }

  function isAvailable() {
    return Boolean(handler());
  }

  function asError(reason) {
    return reason instanceof Error ? reason : new Error(String(reason));
  }

  function invoke(name, args) {
    var target = handler();
    if (!target) {
      return Promise.reject(new Error("The native interface is unavailable"));
    }
    var limit = LONG_COMMANDS.indexOf(name) >= 0 ? LONG_TIMEOUT_MILLISECONDS : DEFAULT_TIMEOUT_MILLISECONDS;
    return new Promise(function (resolve, reject) {
      var timer = setTimeout(function () {
        reject(new Error("No answer to " + name + " within " + limit / 1000 + " s"));
      }, limit);
      // Arguments travel as JSON text: a value the bridge cannot clone would leave the
      // promise unsettled for ever.
      Promise.resolve()
        .then(function () {
          return target.postMessage(JSON.stringify({ command: name, args: args || {} }));
        })
        .then(
          function (value) {
            clearTimeout(timer);
            resolve(value);
          },
          function (reason) {
            clearTimeout(timer);
            reject(asError(reason));
          },
        );
    });
  }

  // The window operations the scale control needs, or null in an ordinary browser.
  function windowOperations() {
    if (!isAvailable()) {
      return null;
    }
    return {
      currentMonitor: function () {
        return invoke("window_current_monitor");
      },
      setSize: function (size) {
        return invoke("window_set_size", { width: size.width, height: size.height });
      },
    };
  }

  // handler({ name, id }) for what the shell asks of the page: "snooze" and "stop" from the
  // ringing notification, "ring" (with the alarm's id) after the page had to be reloaded.
  function bindActions(handler) {
    document.addEventListener(ACTION_EVENT, function (event) {
      handler(event.detail || {});
    });
  }

  return { isAvailable: isAvailable, invoke: invoke, windowOperations: windowOperations, bindActions: bindActions };
})();
