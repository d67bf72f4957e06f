#!/usr/bin/env bash
# One Tockwell per user: a second launch brings the first forward and ends at once; a
# desklet launch has no taskbar entry until it is activated.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
trap 'stop_tockwell' EXIT

# A normal second launch brings the minimized first window forward.
start_tockwell
first=$TOCKWELL_PID
window=$TOCKWELL_WINDOW
xdotool windowminimize "$window"
wait_for 5 "the window to minimize" is_minimized "$window"

started=$(date +%s%N)
timeout 5 "$TOCKWELL" || fail "the second launch did not end by itself"
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
note "second launch ended after ${elapsed} ms"
wait_for 5 "the first window to come back" is_viewable "$window"
wait_for 5 "the first window to be focused" is_active "$window"
! is_minimized "$window" || fail "the window is still minimized"
kill -0 "$first" || fail "the first instance ended"
stop_tockwell

# A desklet launch: no taskbar entry; a second desklet launch shows it and keeps it so.
start_tockwell "$TOCKWELL" --desklet
window=$TOCKWELL_WINDOW
is_in_taskbar "$window" && fail "a desklet launch should have no taskbar entry"
xdotool windowminimize "$window"
wait_for 5 "the window to minimize" is_minimized "$window"
timeout 5 "$TOCKWELL" --kelvane-desklet || fail "the second desklet launch did not end"
wait_for 5 "the desklet window to be shown" is_viewable "$window"
wait_for 5 "the desklet window to be restored" bash -c "! xprop -id $window _NET_WM_STATE | grep -q HIDDEN"
is_in_taskbar "$window" && fail "showing must not change the activation policy"

# Activating the running application (its D-Bus Activate, this desktop's reopen) after the
# first two seconds turns it into a regular application.
sleep 2.2
gdbus call --session --dest local.chronelle.clock --object-path /local/chronelle/clock \
  --method org.freedesktop.Application.Activate "{}" >/dev/null
wait_for 5 "a taskbar entry after the reopen" is_in_taskbar "$window"

# A normal second launch ("r") also makes it regular; a stale socket is no obstacle.
stop_tockwell
[ -S "$FIRST_SOCKET" ] || fail "the socket file should stay after the end"
start_tockwell "$TOCKWELL" --desklet
window=$TOCKWELL_WINDOW
timeout 5 "$TOCKWELL" || fail "the second launch did not end"
wait_for 5 "a taskbar entry after an activate hand-over" is_in_taskbar "$window"

# With the lock held and nobody listening (the sockets are stale files now), a launch gives
# up after its ten attempts and shows nothing.
stop_tockwell
lock_file="$XDG_DATA_HOME/local.chronelle.clock/alarm-instance.lock"
[ -f "$lock_file" ] || fail "no lock file at $lock_file"
started=$(date +%s%N)
flock --nonblock "$lock_file" timeout 5 "$TOCKWELL" || fail "the unanswered launch did not end by itself"
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
note "unanswered launch ended after ${elapsed} ms"
[ -z "$(xdotool search --onlyvisible --name '^Tockwell$' 2>/dev/null)" ] || fail "a window appeared"
note "passed"
