#!/usr/bin/env bash
# Ending Tockwell while an alarm is on: the power button, Ctrl+Q, Ctrl+W, the window
# manager's close (Alt+F4) and the menu's Quit all ask the same question (Quit / Hide);
# Hide keeps it running with the window hidden, Quit ends it, and SIGTERM ends it unasked.
set -euo pipefail
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
fixtures="$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/fixtures"
shots="${TOCKWELL_SCREENSHOT_DIR:-$KELVANE_SESSION_DIR}"
program=$(bundle_with_page_script "$fixtures/alarm-on.js")
trap 'stop_tockwell' EXIT

# The question's dark dialog over the middle of the clock, its Hide button blue.
question_shown() {
  local red green blue
  read -r red green blue <<<"$(window_pixel "$TOCKWELL_WINDOW" 505 "$hide_y")"
  [ "$blue" -gt 170 ] && [ "$red" -lt 80 ]
}
question_closed() { ! question_shown; }

start_tockwell "$program"
wait_for 30 "the page to paint" pixel_differs_from 350 200 "$BACKGROUND"
read -r x y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
sleep 1

# The power button first, to find the dialog's Hide button (Quit is at its left).
quit_x=193
xdotool mousemove $((x + 574)) $((y + 602)) click 1
sleep 1
screenshot "$shots/tockwell-quit-question.png" "$x" "$y" 700 650
hide_y=""
for candidate in $(seq 330 4 420); do
  hide_y=$candidate
  question_shown && break
  hide_y=""
done
[ -n "$hide_y" ] || fail "the power button did not ask"
xdotool windowactivate --sync "$TOCKWELL_WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for 5 "the question to close" question_closed

# ask_by WHAT COMMAND...: the question comes and Tockwell keeps running.
ask_by() {
  local what=$1
  shift
  xdotool windowactivate --sync "$TOCKWELL_WINDOW" 2>/dev/null || true
  "$@"
  wait_for 5 "$what to ask" question_shown
  kill -0 "$TOCKWELL_PID" || fail "$what ended Tockwell"
  xdotool key Escape
  wait_for 5 "the question to close after $what" question_closed
}
ask_by "Ctrl+Q" xdotool key ctrl+q
ask_by "Ctrl+W" xdotool key ctrl+w
ask_by "the window manager's close" xdotool key alt+F4
ask_by "the menu's Quit" gdbus call --session --dest local.chronelle.clock \
  --object-path /local/chronelle/clock --method org.gtk.Actions.Activate quit "[]" "{}"

# Hide: still running, the window hidden; launching again brings it back.
xdotool windowactivate --sync "$TOCKWELL_WINDOW" 2>/dev/null || true
xdotool key ctrl+q
wait_for 5 "Ctrl+Q to ask" question_shown
xdotool mousemove $((x + 505)) $((y + hide_y)) click 1
wait_for 5 "Hide to hide the window" is_hidden "$TOCKWELL_WINDOW"
kill -0 "$TOCKWELL_PID" || fail "Hide ended Tockwell"
"$program" >>"$KELVANE_SESSION_DIR/tockwell.log" 2>&1
wait_for 5 "launching again to show the window" is_viewable "$TOCKWELL_WINDOW"

# Quit in the question ends Tockwell.
sleep 1
xdotool windowactivate --sync "$TOCKWELL_WINDOW" 2>/dev/null || true
xdotool key ctrl+q
wait_for 5 "Ctrl+Q to ask" question_shown
xdotool mousemove $((x + quit_x)) $((y + hide_y)) click 1
wait_for 5 "Quit to end Tockwell" process_ended "$TOCKWELL_PID"

# SIGTERM (a session's end) is not asked.
start_tockwell "$program"
wait_for 30 "the page to paint" pixel_differs_from 350 200 "$BACKGROUND"
sleep 1
kill -TERM "$TOCKWELL_PID"
wait_for 5 "SIGTERM to end Tockwell" process_ended "$TOCKWELL_PID"
note "passed"
