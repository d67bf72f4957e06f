// The page's wiring: starts the text module with the browser's languages, makes the view,
// hands the appearance controls to their module and starts the controller with the wake
// helper panel and the quit question.

// The controller and the modules it starts, on one view and one bridge.
function createTockwellPage(view, bridge) {
  "use strict";
  return createTockwellApp(view, bridge, createWakeHelperPanel(view, bridge), createQuitQuestion(view, bridge));
}

function startTockwellPage() {
  "use strict";
  I18n.init({
    preferredLanguages: navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language],
    report: function (language) {
      if (!NativeBridge.isAvailable()) {
        return;
      }
      NativeBridge.invoke("set_menu_language", { language: language }).catch(function (error) {
        console.warn("set_menu_language failed:", error);
      });
    },
  });
  var view = createPageView(document);
  Appearance.init(view.appearanceControls(), NativeBridge.windowOperations());
  createTockwellPage(view, NativeBridge).start();
}

// Starts only inside the page itself, not when the scripts are loaded for tests.
if (typeof document !== "undefined" && document.getElementById && document.getElementById("alarm-clock")) {
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", startTockwellPage);
  } else {
    startTockwellPage();
  }
}
