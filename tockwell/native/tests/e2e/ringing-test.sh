#!/usr/bin/env bash
# Ringing as a sleeper relies on it: a killed web process is replaced and the clock runs on
# with its alarms; an alarm rings with the window brought forward from hidden and with a
# desktop notification whose Snooze and Stop work; the notification goes when ringing ends.
set -euo pipefail
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
fixtures="$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/fixtures"
notifications="$KELVANE_SESSION_DIR/notifications.log"
touch "$notifications"
/usr/bin/python3 "$fixtures/notification-server.py" "$notifications" &
server=$!
trap 'stop_tockwell; stop_process $server' EXIT
wait_for 10 "the test notification server" grep -q ready "$notifications"

# The colon of the clock, lit and dimmed by the second while the page runs (read without
# asking for the window's place each time: the samples must come quickly).
colon() { pixel $((window_x + 349)) $((window_y + 200)); }

web_process() { pgrep -P "$TOCKWELL_PID" -f WebKitWebProcess; }

# clock_runs_within SECONDS: the page paints and its colon then changes, before the end.
clock_runs_within() {
  local start deadline first="" sample
  start=$(date +%s%N)
  deadline=$((start + $1 * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    sample=$(colon)
    if [ "$sample" != "$BACKGROUND" ]; then
      [ -z "$first" ] && first=$sample
      if [ "$sample" != "$first" ]; then
        note "the clock ran after $((($(date +%s%N) - start) / 1000000)) ms"
        return 0
      fi
    fi
    sleep 0.05
  done
  return 1
}

# notified N, closed N: at least N ringing notifications sent, withdrawn (the desktop has
# no sound server, so a notice of the missing sound comes too).
notified() { [ "$(grep -c "^notify [0-9]* E2E " "$notifications")" -ge "$1" ]; }
closed() { [ "$(grep -c "^close" "$notifications")" -ge "$1" ]; }

notification_id() { grep "^notify [0-9]* E2E " "$notifications" | tail -1 | cut -d' ' -f2; }

# The alarm is set for the next minute: start early in a minute so it cannot ring before
# the web process has been killed.
while [ "$((10#$(date +%S)))" -ge 40 ]; do sleep 1; done
program=$(bundle_with_page_script "$fixtures/alarm-next-minute.js")
start_tockwell "$program"
read -r window_x window_y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
wait_for 30 "the page to paint" pixel_differs_from 350 200 "$BACKGROUND"
clock_runs_within 3 || fail "the clock does not run at the start"
sleep 2

# A killed web process: a new one loads the page again, and the clock runs within 2 s.
old=$(web_process)
kill -KILL "$old"
clock_runs_within 2 || fail "the clock did not run again within 2 s of the web process's end"
[ "$(web_process)" != "$old" ] || fail "no new web process"
# Ending again at once, it is replaced after a pause rather than in a busy loop.
kill -KILL "$(web_process)"
sleep 2
web_process >/dev/null && fail "a web process that ended again at once was replaced at once"
wait_for 10 "the page to come back after the pause" web_process
clock_runs_within 5 || fail "the clock did not run again after the pause"

# Hidden, the window comes forward when the alarm rings, and a notification offers
# Snooze and Stop.
"$CONTROL_SEND" "$FIRST_SOCKET" t
wait_for 5 "the window to hide" is_hidden "$TOCKWELL_WINDOW"
wait_for 70 "the alarm to ring" notified 1
wait_for 5 "the ringing window to show" is_viewable "$TOCKWELL_WINDOW"
wait_for 5 "the ringing window to be active" is_active "$TOCKWELL_WINDOW"
grep "^notify [0-9]* E2E " "$notifications" | tail -1 | grep -q "E2E | .* | app.snooze-alarm=Snooze app.stop-alarm=Stop" ||
  fail "notification without Snooze and Stop: $(tail -1 "$notifications")"
wait_for 10 "the ringing view" ringing_shown
read -r x y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
screenshot "$KELVANE_SESSION_DIR/ringing.png" "$x" "$y" 700 650

# A web process that ends while an alarm rings: the lost page's notification is withdrawn,
# the page comes back and rings the alarm again.
kill -KILL "$(web_process)"
wait_for 10 "the alarm to ring again after the reload" notified 2
closed 1 || fail "the notification of the lost page was not withdrawn"

# Snooze in the notification snoozes: the page leaves ringing (and tells the shell) and
# rings again after the alarm's one minute, also when its web process ends meanwhile; Snooze in the window withdraws the
# notification; Stop in the notification stops the next ring.
ended() { [ "$(grep -c "alarm ringing ended" "$KELVANE_SESSION_DIR/tockwell.log")" -ge "$1" ]; }
invoke() {
  gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /org/freedesktop/Notifications \
    --method local.test.Notifications.Invoke "$(notification_id)" "$1" >/dev/null
}
# snooze_rings_again NOTIFICATIONS [SNOOZED_AT]: the snoozed alarm's next ring, a minute
# after the snooze (now, or at SNOOZED_AT in seconds since 1970).
snooze_rings_again() {
  local snoozed_at=${2:-$(date +%s)}
  wait_for 10 "the ringing view to close after Snooze" ringing_closed
  wait_for 75 "the snoozed alarm to ring again" notified "$1"
  [ $(($(date +%s) - snoozed_at)) -ge 55 ] || fail "the alarm rang again before its minute of snooze"
  wait_for 10 "the ringing view" ringing_shown
}
invoke app.snooze-alarm
first_snooze=$(date +%s)
wait_for 5 "Snooze in the notification to end the ringing" ended 2
screenshot "$KELVANE_SESSION_DIR/snoozed.png" "$x" "$y" 700 650
# A web process that ends during the snooze: the reloaded page still rings it when due.
sleep 5
snoozing=$(web_process)
kill -KILL "$snoozing"
wait_for 10 "a new web process during the snooze" sh -c "pgrep -P $TOCKWELL_PID -f WebKitWebProcess | grep -vx $snoozing"
snooze_rings_again 3 "$first_snooze"

xdotool mousemove $((x + 257)) $((y + 441)) click 1
wait_for 5 "Snooze in the window to withdraw the notification" closed 2
snooze_rings_again 4

invoke app.stop-alarm
wait_for 5 "Stop in the notification to end the ringing" ended 4
wait_for 10 "the ringing view to close after Stop" ringing_closed
screenshot "$KELVANE_SESSION_DIR/stopped.png" "$x" "$y" 700 650
note "passed"
