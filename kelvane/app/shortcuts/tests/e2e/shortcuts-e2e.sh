#!/usr/bin/env bash
# Kelvane's global shortcuts, pressed with xdotool while another program's window has the
# focus: ctrl+alt+shift+w switches the weather on (a shower starts) and off, ctrl+alt+w the
# automatic mode. A combination another program already grabs is reported and the other
# shortcut still works. A shortcut recorded anew (in a small window of its own, standing in
# for the settings window) works at once and after Kelvane starts again.
set -euo pipefail
# shellcheck source=../../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../tests/e2e/overlay-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/overlay-lib.sh"

defaults="$XDG_CONFIG_HOME/kelvane/defaults.json"
log="$KELVANE_SESSION_DIR/kelvane.log"
recorder_log="$KELVANE_SESSION_DIR/recorder.log"
pids=()
trap 'for pid in "${pids[@]}"; do stop_process "$pid"; done' EXIT

# The stored automatic mode: true, false, or absent.
automatic_setting() {
  python3 -c 'import json, sys
try:
    print(str(json.load(open(sys.argv[1])).get("automatic", "absent")).lower())
except FileNotFoundError:
    print("absent")' "$defaults"
}

has_automatic() {
  [ "$(automatic_setting)" = "$1" ]
}

has_line() {
  grep -qxF "$2" "$1"
}

start_kelvane() {
  "$(kelvane_executable)" --kelvane-login >>"$log" 2>&1 &
  kelvane=$!
  pids+=("$kelvane")
  wait_for 10 "Kelvane's windows" windows_of_process "$kelvane"
  # The hot keys are grabbed in the same start-up step as the windows are made.
  sleep 1
}

# Another program's window has the keyboard focus throughout.
xmessage -geometry 400x100+600+300 "Another program" &
other=$!
pids+=("$other")
wait_for 10 "the other program's window" xdotool search --onlyvisible --pid "$other" --name xmessage
other_window="$(xdotool search --onlyvisible --pid "$other" --name xmessage | head -n 1)"
focus_other() {
  xdotool windowactivate --sync "$other_window"
  expect_equal "$(xdotool getactivewindow)" "$other_window" "the focused window"
}

note "the weather and the automatic mode from the keyboard"
start_kelvane
focus_other
xdotool key ctrl+alt+shift+w
wait_for 5 "a shower on both monitors" has_overlay_count "$kelvane" 2
wait_for 5 "the automatic mode on" has_automatic true
sleep 6
screenshot "$KELVANE_SESSION_DIR/shortcut-shower.png"
note "screenshot $KELVANE_SESSION_DIR/shortcut-shower.png"
[ "$(weather_points 0 1920 1080)" -gt 0 ] || fail "no weather on the left monitor"
expect_equal "$(xdotool getactivewindow)" "$other_window" "the focused window during the shower"

xdotool key ctrl+alt+shift+w
wait_for 5 "the weather off" has_overlay_count "$kelvane" 0
wait_for 5 "the automatic mode off" has_automatic false

xdotool key ctrl+alt+w
wait_for 5 "the automatic mode on" has_automatic true
wait_for 5 "the automatic shower" has_overlay_count "$kelvane" 2
xdotool key ctrl+alt+w
wait_for 5 "the automatic mode off" has_automatic false
wait_for 5 "the weather off" has_overlay_count "$kelvane" 0
stop_process "$kelvane"

note "a combination another program holds"
"$KELVANE_TOOLS_DIR/kelvane-grab-key" ctrl+alt+w >"$KELVANE_SESSION_DIR/grab.log" 2>&1 &
grabber=$!
pids+=("$grabber")
wait_for 5 "the other program's grab" has_line "$KELVANE_SESSION_DIR/grab.log" grabbed
start_kelvane
wait_for 5 "the registration failure in the status line" grep -qF "Could not register ⌃⌥W." "$log"
focus_other
xdotool key ctrl+alt+shift+w
wait_for 5 "a shower" has_overlay_count "$kelvane" 2
xdotool key ctrl+alt+shift+w
wait_for 5 "the weather off" has_overlay_count "$kelvane" 0
stop_process "$kelvane"
stop_process "$grabber"

note "recording a new combination"
"$KELVANE_BUILD_DIR/bin/kelvane-shortcut-recorder" >"$recorder_log" 2>&1 &
recorder=$!
pids+=("$recorder")
wait_for 10 "the recorder" has_line "$recorder_log" ready
wait_for 10 "the recorder's window" xdotool search --onlyvisible --pid "$recorder" --name "Shortcut recorder"
recorder_window="$(xdotool search --onlyvisible --pid "$recorder" --name "Shortcut recorder" | head -n 1)"
xdotool windowactivate --sync "$recorder_window"
# The "On/off" button, then losing the focus: the recording ends unchanged.
xdotool mousemove --window "$recorder_window" 180 62 click 1
wait_for 5 "the recording to begin" has_line "$recorder_log" \
  "status: Press the new combination. Delete switches it off, Esc cancels."
focus_other
wait_for 5 "the recording to end with the focus" has_line "$recorder_log" "status: "
# The "Automatic" button, and a new combination.
xdotool windowactivate --sync "$recorder_window"
xdotool mousemove --window "$recorder_window" 180 22 click 1
# A function, so that every look of wait_for counts the lines again.
second_recording_began() {
  [ "$(grep -cxF "status: Press the new combination. Delete switches it off, Esc cancels." \
    "$recorder_log")" -eq 2 ]
}
wait_for 5 "the second recording" second_recording_began
xdotool key shift+k
wait_for 5 "shift alone refused" has_line "$recorder_log" "status: Combine the key with ⌃, ⌥ or ⌘."
xdotool key ctrl+alt+k
wait_for 5 "the new shortcut saved" has_line "$recorder_log" "status: Shortcut ⌃⌥K saved."
sleep 0.5
# shellcheck disable=SC2046 # the geometry is four numbers
screenshot "$KELVANE_SESSION_DIR/recorder.png" $(window_geometry "$recorder_window")
note "screenshot $KELVANE_SESSION_DIR/recorder.png"
focus_other
xdotool key ctrl+alt+w ctrl+alt+k
wait_for 5 "the new shortcut at once" has_line "$recorder_log" toggleAutomatic
expect_equal "$(grep -cx toggleAutomatic "$recorder_log")" 1 "automatic toggles from both combinations"
stop_process "$recorder"

note "the new shortcut after a restart"
start_kelvane
focus_other
xdotool key ctrl+alt+k
wait_for 5 "the automatic mode on" has_automatic true
xdotool key ctrl+alt+w
sleep 1
expect_equal "$(automatic_setting)" true "the automatic mode after the old combination"
xdotool key ctrl+alt+k
wait_for 5 "the automatic mode off" has_automatic false
note "passed"
