#!/usr/bin/env bash
# From the page to the wake alarm: Tockwell's page, through the real native commands, writes
# the schedule file that the wake helper (started here, not as a service) turns into the RTC
# alarm. It runs in a private mount namespace in which /usr/local/bin, /usr/local/lib,
# /etc/systemd/system, /var/lib and /var/log are scratch folders, so the bundled install.sh installs for real there and the
# machine's own folders stay untouched (an ordinary user gets a user namespace for that).
set -euo pipefail
# shellcheck source=../../../../tests/session/scratch-system-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/scratch-system-lib.sh"
run_in_private_mounts "$@"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"

scratch=$KELVANE_SESSION_DIR/wake
mount_scratch_system_folders "$scratch"

helpers=$TOCKWELL_BUNDLE/Contents/Resources/helpers
bash "$helpers/install.sh" --no-systemctl >"$scratch/install.log" ||
  fail "install.sh failed"
schedule=/var/lib/tockwell/schedule.json
log=/var/log/tockwell/helper.log
rtc=$scratch/wakealarm
: >"$rtc"

/usr/local/bin/TockwellWakeHelper --data-dir /var/lib/tockwell --log-dir /var/log/tockwell --rtc-alarm "$rtc" \
  --adjtime "$scratch/adjtime" --lead-seconds 120 --recheck-seconds 3600 2>>"$scratch/helper.stderr" &
helper_pid=$!
trap 'stop_tockwell; stop_process "$helper_pid"' EXIT

rtc_holds() { [ "$(cat "$rtc")" = "$1" ]; }
rtc_holds_one_of() { [ "$(cat "$rtc")" = "$1" ] || [ "$(cat "$rtc")" = "$2" ]; }
schedule_enabled() { grep -qx "  \"enabled\": $1," "$schedule" 2>/dev/null; }
# The helper sets the RTC first and logs afterwards, so log lines are waited for too.
logged() { grep -qF "$1" "$log"; }
logged_times() { [ "$(grep -cF "$2" "$log")" = "$1" ]; }
click_at() { xdotool mousemove $((window_x + $1)) $((window_y + $2)) click 1; }
# The page paints, opens panels and closes its editor in its own time (seconds on a loaded
# machine), so every click waits for what the previous one brought up. Each wait looks at
# the point it then clicks: the buttons' edges move with the desktop's interface font.
is_blue() {
  local red blue
  read -r red _ blue <<<"$(window_pixel "$TOCKWELL_WINDOW" "$1" "$2")"
  ((blue > 180 && blue > red + 80))
}
is_not_blue() { ! is_blue "$@"; }

wait_for 10 "the helper to clear the alarm at start" rtc_holds 0

# At start the page sees the helper installed and writes the empty schedule.
start_tockwell
read -r window_x window_y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
wait_for 30 "the page to write the empty schedule" schedule_enabled false
wait_for 10 "the helper to log the disabled schedule" logged "Wake alarm cleared: the schedule is disabled"

# Settings, "+ Add Alarm", a label, Save: the default alarm is 07:00 on weekdays.
wait_for 30 "the page to show" pixel_differs_from 350 440 "$BACKGROUND"
click_at 544 603
wait_for 20 "the settings panel's blue \"+ Add Alarm\"" is_blue 575 91
click_at 575 91
wait_for 20 "the alarm editor's blue \"Save\"" is_blue 526 575
click_at 350 207
xdotool type --delay 20 "Wake up"
click_at 526 575
wait_for 20 "the page to write the new alarm's schedule" schedule_enabled true
wait_for 20 "the alarm editor to close" is_not_blue 526 575

next_wake=$(sed -n 's/^  "nextWake": "\(.*\)",$/\1/p' "$schedule")
[[ $next_wake =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T07:00:00$ ]] || fail "nextWake is '$next_wake'"
printf '{\n  "nextWake": "%s",\n  "enabled": true,\n  "alarmTime": "07:00",\n  "label": "Wake up"\n}' \
  "$next_wake" | cmp -s - "$schedule" || fail "the schedule file is not in its exact form: $(cat "$schedule")"
expect_equal "$(stat -c %a "$schedule")" "644" "the schedule's permission bits"

alarm_at=$(date -d "$next_wake" +%s)
# Two minutes ahead; within the last two minutes before the alarm the helper wakes at the
# alarm itself, and close to that moment either may be what it planned.
if ((alarm_at - 120 > $(date +%s) + 60)); then
  wait_for 10 "the RTC alarm ahead of $next_wake" rtc_holds $((alarm_at - 120))
else
  wait_for 10 "the RTC alarm at or ahead of $next_wake" rtc_holds_one_of $((alarm_at - 120)) "$alarm_at"
fi
wake_at=$(cat "$rtc")
wait_for 10 "the helper to log the alarm" logged \
  "Wake alarm set for $(date -d "@$wake_at" +%Y-%m-%dT%H:%M:%S) ($wake_at) ahead of the alarm at $next_wake"
# The screen trails the page by a moment; let it catch up before the picture.
sleep 3
screenshot "$KELVANE_SESSION_DIR/page-to-rtc.png" "$window_x" "$window_y" 700 650

# Switching the alarm off in the list empties the schedule, and the helper clears the alarm.
click_at 604 224
wait_for 20 "the page to write the empty schedule again" schedule_enabled false
wait_for 10 "the helper to clear the RTC alarm" rtc_holds 0
wait_for 10 "the helper to log the cleared alarm" \
  logged_times 2 "Wake alarm cleared: the schedule is disabled"
note "passed: $next_wake gave the RTC alarm $wake_at, cleared again when switched off"
