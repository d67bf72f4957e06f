#!/usr/bin/env bash
# An alarm whose minute passes while Tockwell cannot run (stopped, as in a suspend without
# the wake helper) rings at once when it runs again and says how late; one missed by more
# than an hour is told as missed instead. With no sound server the window and a
# notification say that alarms will ring silently; with one (a null sink) they do not.
# The page's clock counts each stall 190 or 1100 times (fixtures/stalled-clock.js), so a
# 5 s stop stands for about 16 or 92 minutes (the alarm is due 1 to 2 minutes after the
# start).
set -euo pipefail
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
fixtures="$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/fixtures"
shots="${TOCKWELL_SCREENSHOT_DIR:-$KELVANE_SESSION_DIR}"
notifications="$KELVANE_SESSION_DIR/notifications.log"
touch "$notifications"
/usr/bin/python3 "$fixtures/notification-server.py" "$notifications" &
server=$!
sound_server=()
trap 'stop_tockwell 2>/dev/null || true; for pid in "${sound_server[@]}"; do stop_process "$pid"; done; stop_process $server' EXIT
wait_for 10 "the test notification server" grep -q ready "$notifications"

# program_for FACTOR LANGUAGE: a bundle whose page runs the stalled clock, with an alarm
# due in the minute that begins 60 to 120 s after the start.
program_for() {
  local fixture="$KELVANE_SESSION_DIR/stalled-$1-$2.js"
  {
    echo "var STALL_FACTOR = $1; var PAGE_LANGUAGE = \"$2\"; var E2E_ALARM_AHEAD_SECONDS = 120;"
    cat "$fixtures/stalled-clock.js" "$fixtures/alarm-next-minute.js"
  } >"$fixture"
  bundle_with_page_script "$fixture"
}

tockwell_processes() { echo "$TOCKWELL_PID" $(pgrep -P "$TOCKWELL_PID"); }
notified() { grep -c "^notify" "$notifications" || true; }
# notified_after COUNT TITLE: a notification of that title after the first COUNT.
notified_after() { tail -n +"$(($1 + 2))" "$notifications" | grep -q "^notify [0-9]* $2 |"; }

# stall_across_the_alarm FACTOR LANGUAGE NAME TITLE: starts Tockwell, stops it for 5 s and
# lets it go on; waits for a notification of that title and leaves the notifications sent
# after the stall in $KELVANE_SESSION_DIR/NAME.
stall_across_the_alarm() {
  # Each run starts from an empty page storage, with only its own alarm.
  rm -rf "$XDG_DATA_HOME/local.chronelle.clock/website-data"
  start_tockwell "$(program_for "$1" "$2")"
  read -r x y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
  wait_for 30 "the page to paint" pixel_differs_from 350 200 "$BACKGROUND"
  sleep 2.5
  screenshot "$shots/tockwell-before-$3.png" "$x" "$y" 700 650
  before=$(notified)
  # shellcheck disable=SC2046 # one process id each
  kill -STOP $(tockwell_processes)
  sleep 5
  # shellcheck disable=SC2046
  kill -CONT $(tockwell_processes)
  resumed=$(date +%s%N)
  wait_for 10 "a notification \"$4\" after the stall" notified_after "$before" "$4"
  took_ms=$((($(date +%s%N) - resumed) / 1000000))
  note "first notification $took_ms ms after the stop ended"
  sleep 1.5
  tail -n +"$((before + 2))" "$notifications" | grep "^notify" >"$KELVANE_SESSION_DIR/$3" || true
}

# Late, no sound server, in English and in German.
for language in en de; do
  : >"$KELVANE_SESSION_DIR/tockwell.log"
  stall_across_the_alarm 190 "$language" "late-$language" E2E
  case $language in
    en) late="Alarm [0-9:]* — rang 1[3-5] min late" silent="No sound output: this alarm will ring silently" ;;
    de) late="Wecker [0-9:]* — klingelte 1[3-5] Min. zu spät" silent="Keine Tonausgabe: Dieser Wecker klingelt lautlos" ;;
  esac
  grep -q "^notify [0-9]* E2E | $late" "$KELVANE_SESSION_DIR/late-$language" ||
    fail "no late ring ($language): $(cat "$KELVANE_SESSION_DIR/late-$language")"
  [ "$took_ms" -le 2000 ] || fail "rang $took_ms ms after Tockwell ran again"
  grep "^notify [0-9]* E2E | " "$KELVANE_SESSION_DIR/late-$language" | grep -q "$silent" ||
    fail "the ringing notification does not say it rings silently ($language)"
  [ "$(grep -c "$silent" "$notifications")" -ge 1 ] || fail "no notice of the missing sound"
  grep -q "no sound output: no audio output opens" "$KELVANE_SESSION_DIR/tockwell.log" ||
    fail "the log does not say that no sound can be heard"
  sleep 0.5
  screenshot "$shots/tockwell-late-ring-$language.png" "$x" "$y" 700 650
  wait_for 5 "the ringing view" ringing_shown
  stop_tockwell
done
# The notice of the missing sound comes once per run, not at every ring.
[ "$(grep -c "| No sound output" "$notifications")" -eq 1 ] || fail "the English notice came more than once"

# A sound server with a null sink: no warning. More than an hour late: told as missed.
mkdir -p "$XDG_RUNTIME_DIR"
pipewire >"$KELVANE_SESSION_DIR/pipewire.log" 2>&1 &
sound_server+=($!)
wait_for 10 "PipeWire" test -S "$XDG_RUNTIME_DIR/pipewire-0"
pipewire-pulse >"$KELVANE_SESSION_DIR/pipewire-pulse.log" 2>&1 &
sound_server+=($!)
wait_for 10 "PipeWire's PulseAudio server" test -S "$XDG_RUNTIME_DIR/pulse/native"
pw-cli create-node adapter '{ factory.name=support.null-audio-sink node.name=e2e-null
  media.class=Audio/Sink object.linger=1 audio.position=[FL FR] }' >/dev/null
for language in en de; do
  : >"$KELVANE_SESSION_DIR/tockwell.log"
  case $language in
    en) title="Missed alarm" missed="Missed alarm | Alarm [0-9:]* (E2E) was missed" ;;
    de) title="Verpasster Wecker" missed="Verpasster Wecker | Wecker [0-9:]* (E2E) wurde verpasst" ;;
  esac
  stall_across_the_alarm 1100 "$language" "missed-$language" "$title"
  grep -q "^notify [0-9]* $missed" "$KELVANE_SESSION_DIR/missed-$language" ||
    fail "no missed notice ($language): $(cat "$KELVANE_SESSION_DIR/missed-$language")"
  if grep -q "^notify [0-9]* E2E " "$KELVANE_SESSION_DIR/missed-$language"; then
    fail "an alarm more than an hour late rang"
  fi
  grep -q "no sound output" "$KELVANE_SESSION_DIR/tockwell.log" &&
    fail "no sound reported with a sound server: $(grep "no sound" "$KELVANE_SESSION_DIR/tockwell.log")"
  screenshot "$shots/tockwell-missed-$language.png" "$x" "$y" 700 650
  stop_tockwell
done
note "passed"
