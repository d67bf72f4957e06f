#!/usr/bin/env bash
# The alarm desklet with the real Tockwell, inside the virtual desktop: without a schedule the
# card says Tockwell's status is unavailable; a click launches Tockwell (with the desklet's
# argument), whose page writes the schedule that the card then reads — no alarm, then the
# alarm added in the page; further clicks hide and show Tockwell's window. It runs in a
# private mount namespace in which /usr/local/bin, /etc/systemd/system and /var/lib are
# scratch folders, so that the wake helper counts as installed without touching the machine.
set -euo pipefail
# shellcheck source=../../../../../tests/session/scratch-system-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/scratch-system-lib.sh"
run_in_private_mounts "$@"
# shellcheck source=../../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../../../tockwell/native/tests/e2e/tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
# shellcheck source=alarm-card-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/desklets/tockwell/tests/e2e/alarm-card-lib.sh"

kelvane="$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"
shots="$KELVANE_SESSION_DIR/alarm-desklet-e2e"
scratch="$KELVANE_SESSION_DIR/wake"
mkdir -p "$shots"
mount_scratch_system_folders "$scratch"
helpers=$TOCKWELL_BUNDLE/Contents/Resources/helpers
bash "$helpers/install.sh" --no-systemctl >"$scratch/install.log" ||
  fail "install.sh failed"
schedule=/var/lib/tockwell/schedule.json
rm -f "$schedule"

kelvane_pid="" tockwell_pid=""
trap 'stop_process "$tockwell_pid"; stop_process "$kelvane_pid"' EXIT
start_kelvane_with_alarm_card "$shots/kelvane.log"

# The card's alarm line, below the clock and the date, as a checksum of its pixels.
alarm_line() {
  screenshot "$shots/line.png" $((card_x + 10)) $((card_y + 94)) 280 20
  md5sum <"$shots/line.png" | cut -d' ' -f1
}
line_changed_from() { [ "$(alarm_line)" != "$1" ]; }
click_card() {
  xdotool mousemove $((card_x + 150)) $((card_y + 60)) click 1
}

sleep 1
without_schedule=$(alarm_line)
screenshot "$shots/no-schedule.png" "$card_x" "$card_y" 300 140

note "clicking the card while Tockwell does not run"
click_card
tockwell_running() { tockwell_pid=$(pgrep -n -f "$TOCKWELL --desklet\$"); }
wait_for 15 "Tockwell launched with the desklet's argument" tockwell_running
wait_for 30 "Tockwell's window" main_window_of "$tockwell_pid"
TOCKWELL_WINDOW=$(main_window_of "$tockwell_pid")
schedule_enabled() { grep -qx "  \"enabled\": $1," "$schedule" 2>/dev/null; }
wait_for 30 "the page to write the empty schedule" schedule_enabled false
# The card reads the schedule at most every ten seconds.
wait_for 15 "the card to show that no alarm is set" line_changed_from "$without_schedule"
no_alarm=$(alarm_line)
screenshot "$shots/no-alarm.png" "$card_x" "$card_y" 300 140

note "adding an alarm in Tockwell's page"
read -r window_x window_y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
click_at() { xdotool mousemove $((window_x + $1)) $((window_y + $2)) click 1; }
# Settings, "+ Add Alarm", a label, Save: the default alarm is 07:00 on weekdays.
click_at 544 603
sleep 1
click_at 575 91
sleep 1
click_at 350 207
xdotool type --delay 20 "Wake up"
click_at 526 575
wait_for 20 "the page to write the new alarm's schedule" schedule_enabled true
wait_for 15 "the card to show the alarm" line_changed_from "$no_alarm"
screenshot "$shots/alarm.png" "$card_x" "$card_y" 300 140
[ "$(alarm_line)" != "$without_schedule" ] || fail "the card shows the unavailable text again"

note "clicking the card while Tockwell runs"
click_card
wait_for 5 "Tockwell's window to hide" is_hidden "$TOCKWELL_WINDOW"
click_card
wait_for 5 "Tockwell's window to show again" is_viewable "$TOCKWELL_WINDOW"
[ "$(pgrep -c -f "$TOCKWELL")" = 1 ] || fail "a second Tockwell was started"
screenshot "$shots/shown-again.png"
