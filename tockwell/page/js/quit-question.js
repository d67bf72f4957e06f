// QuitQuestion: quitting silences every alarm, so with one switched on the page asks first
// and offers to hide the window instead.
function createQuitQuestion(view, bridge) {
  "use strict";

  var asked = false;

  function closeWindow() {
    if (!bridge.isAvailable()) {
      view.closeWindow();
      return;
    }
    bridge.invoke("window_close").catch(function (error) {
      console.error("window_close failed:", error);
    });
  }

  function show(shown) {
    asked = shown;
    view.setQuitConfirmation(shown);
  }

  function quit() {
    var anyEnabled = AlarmManager.getAlarms().some(function (alarm) {
      return alarm.enabled;
    });
    if (!anyEnabled) {
      closeWindow();
      return;
    }
    show(true);
  }

  function quitAnyway() {
    show(false);
    closeWindow();
  }

  function hideInstead() {
    show(false);
    if (!bridge.isAvailable()) {
      return;
    }
    bridge.invoke("window_hide").catch(function (error) {
      console.error("window_hide failed:", error);
    });
  }

  // Withdraws an open question; false when none was open.
  function dismiss() {
    if (!asked) {
      return false;
    }
    show(false);
    return true;
  }

  function bind() {
    view.bindQuit(quit);
    view.bindQuitAnyway(quitAnyway);
    view.bindQuitHide(hideInstead);
  }

  return { bind: bind, dismiss: dismiss };
}
