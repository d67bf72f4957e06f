// WakeHelperPanel: the panel that installs and removes the wake helper, shows its state,
// the work under way and the helper's next wake, and shows them again in a new language.
function createWakeHelperPanel(view, bridge) {
  "use strict";

  var installed = false;
  var busyKey = null;
  var nextWake = null;

  function showState(isInstalled) {
    installed = isInstalled;
    view.setHelperState(isInstalled);
  }

  function showBusy(key) {
    busyKey = key;
    view.setHelperBusy(key);
  }

  // wake: the helper's next wake as it reports it, or null to hide the line.
  function showNextWake(wake) {
    nextWake = wake;
    view.setHelperInfo(wake === null ? null : I18n.t("nextWake", { value: wake }));
  }

  async function start() {
    if (!bridge.isAvailable()) {
      return;
    }
    try {
      showState(Boolean(await bridge.invoke("is_wake_helper_installed")));
      if (installed) {
        await WakeSchedule.synchronize(bridge);
        var status = await bridge.invoke("get_wake_helper_status");
        if (status && status.next_wake) {
          showNextWake(status.next_wake);
        }
      }
    } catch (error) {
      console.error("Wake helper status error:", error);
    }
  }

  async function buttonClicked() {
    if (!bridge.isAvailable()) {
      view.alert(I18n.t("bridgeUnavailable"));
      return;
    }
    var wasInstalled = installed;
    showBusy(wasInstalled ? "removing" : "installing");
    try {
      console.log(await bridge.invoke(wasInstalled ? "uninstall_wake_helper" : "install_wake_helper"));
      showState(!wasInstalled);
      if (wasInstalled) {
        showNextWake(null);
      } else {
        await WakeSchedule.synchronize(bridge);
      }
    } catch (error) {
      view.alert(I18n.t("error", { value: error.message }));
      var nowInstalled = await bridge.invoke("is_wake_helper_installed").catch(function () {
        return false;
      });
      showState(Boolean(nowInstalled));
    }
    showBusy(null);
  }

  function languageChanged() {
    view.setHelperState(installed);
    if (busyKey !== null) {
      view.setHelperBusy(busyKey);
    }
    if (nextWake !== null) {
      showNextWake(nextWake);
    }
  }

  function bind() {
    view.bindHelperButton(buttonClicked);
  }

  return { bind: bind, start: start, languageChanged: languageChanged };
}
