// SoundWatch: whether an alarm can be heard (the shell finds an audio output that opens; the
// page's audio context runs while it rings). When not, it says so where the sleeper sees it
// before going to bed: a line in the window and one desktop notification; the shell logs it.
function createSoundWatch(bridge, view) {
  "use strict";

  // The audio context needs a moment to start running after a ring begins.
  var RING_CHECK_DELAY_MILLISECONDS = 1500;
  // A sound server started later clears the warning within this time.
  var RECHECK_MILLISECONDS = 5 * 60 * 1000;

  var silent = false;
  var notified = false;

  // The warning while no sound can be heard, else null.
  function warningText() {
    return silent ? I18n.t("noSoundOutput") : null;
  }

  function showWarning() {
    view.setSoundWarning(warningText());
  }

  function answered(answer) {
    silent = Boolean(answer) && answer.available === false;
    showWarning();
    if (silent && !notified) {
      notified = true;
      bridge
        .invoke("show_notice", { id: "no-sound", title: I18n.t("noSoundTitle"), body: I18n.t("noSoundOutput") })
        .catch(function (error) {
          console.error("show_notice failed:", error);
        });
    }
    if (silent) {
      console.warn("No sound output:", answer.reason);
    }
  }

  // pageAudio: the audio context's state while a ring plays, or nothing at start.
  function check(pageAudio) {
    if (!bridge.isAvailable()) {
      return Promise.resolve();
    }
    return bridge.invoke("check_sound_output", { pageAudio: pageAudio || null }).then(answered, function (error) {
      console.error("check_sound_output failed:", error);
    });
  }

  function checkRing() {
    setTimeout(function () {
      if (AudioPlayer.isPlaying()) {
        check(AudioPlayer.contextState());
      }
    }, RING_CHECK_DELAY_MILLISECONDS);
  }

  function start() {
    check();
    setInterval(check, RECHECK_MILLISECONDS);
  }

  return { start: start, check: check, checkRing: checkRing, showWarning: showWarning, warningText: warningText };
}
