#!/usr/bin/env bash
# Keeping the computer awake as a sleeper relies on it: with stand-ins for logind (on a
# private system bus) and for the desktop portal, Tockwell holds exactly one lock of the
# kinds that stop the screen sleeping and the system suspending, only while the power switch
# and an alarm are on, and the lock ends with Tockwell, also when it is killed. Waking the
# screen goes through the desktop's screen saver services, and is reported when nothing
# applies.
set -euo pipefail
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
fixtures="$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/fixtures"
program=$(bundle_with_page_script "$fixtures/keep-awake-steps.js")
services=""
system_bus=""
trap 'stop_tockwell 2>/dev/null || true; stop_process "$services"; stop_process "$system_bus"' EXIT

system_socket="$KELVANE_SESSION_DIR/system-bus"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$system_socket" \
  >"$KELVANE_SESSION_DIR/system-bus.log" 2>&1 &
system_bus=$!
wait_for 10 "the private system bus" test -S "$system_socket"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$system_socket"

# start_services LOG SERVICE...: the stand-ins, ready to answer.
start_services() {
  local log=$1
  shift
  : >"$log"
  /usr/bin/python3 "$fixtures/stand-in-services.py" "$log" "$@" &
  services=$!
  wait_for 10 "the stand-in services" grep -q ready "$log"
}

events() { grep -E '^(inhibit|release)' "$1" | tr '\n' '|'; }
has_events() { [ "$(events "$1")" = "$2" ]; }

# The fixture's steps: on, switch off, switch on, alarm off, alarm on; then killed.
run_steps() {
  local log=$1 lock=$2 release=$3
  local expected="$lock|$release|$lock|$release|$lock|"
  start_tockwell "$program"
  wait_for 25 "the steps of the power switch and the alarm" has_events "$log" "$expected" ||
    fail "locks: $(events "$log"), expected $expected"
  kill -KILL "$TOCKWELL_PID"
  wait "$TOCKWELL_PID" 2>/dev/null || true
  wait_for 10 "the lock of the killed Tockwell to end" has_events "$log" "$expected${4:-$release}|"
}

# logind alone: one idle and sleep lock, in block mode, released with its descriptor.
logind_log="$KELVANE_SESSION_DIR/logind.log"
start_services "$logind_log" logind screensaver
run_steps "$logind_log" "inhibit logind idle:sleep Tockwell block" "release logind"
grep -q "keep-awake lock held through logind" "$KELVANE_SESSION_DIR/tockwell.log" ||
  fail "the log does not say which service holds the lock"
# logind's word of a resume from suspend reaches Tockwell (the page then checks its alarms).
start_tockwell "$program"
said() { grep -q "$1" "$KELVANE_SESSION_DIR/tockwell.log"; }
gdbus call --system --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 \
  --method local.test.Logind.Resume >/dev/null
wait_for 5 "Tockwell to hear of the resume" said "the system has resumed from suspend"
stop_tockwell
# The screen is woken through both screen saver services and, on this X11 desktop, X11.
grep -q "screen woken through GNOME screen saver; freedesktop screen saver; X11" \
  "$KELVANE_SESSION_DIR/tockwell.log" || fail "the screen was not woken through every way"
stop_process "$services"

# With the desktop portal there too, the portal alone holds the lock (idle and suspend
# flags), closed on switch-off and dropped when the killed Tockwell leaves the bus.
portal_log="$KELVANE_SESSION_DIR/portal.log"
start_services "$portal_log" logind portal
run_steps "$portal_log" "inhibit portal 12" "release portal closed" "release portal vanished"
stop_process "$services"

# Nothing to hold a lock or wake the screen with, in what looks like a Wayland session:
# the log says so rather than claiming success.
stop_process "$system_bus"
: >"$KELVANE_SESSION_DIR/tockwell.log"
WAYLAND_DISPLAY=wayland-none GDK_BACKEND=x11 start_tockwell "$program"
wait_for 10 "the log to say no lock can be had" said "cannot keep the computer awake: desktop portal: .*; GNOME session: .*; logind: "
wait_for 10 "the log to say nothing wakes the screen" said "nothing here can wake the screen"
stop_tockwell
note "passed"
