#!/usr/bin/env bash
# The control sockets: one command byte per connection, run on the main window.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
trap 'stop_tockwell' EXIT

start_tockwell
window=$TOCKWELL_WINDOW
[ -S "$FIRST_SOCKET" ] || fail "both sockets should be bound (the first is missing)"
[ -S "$SECOND_SOCKET" ] || fail "both sockets should be bound (the second is missing)"

# Somewhere else than where the window manager first put it.
xdotool windowmove "$window" 300 200
wait_for 5 "the window to move" bash -c "[ \"\$(xwininfo -id $window | awk '/Absolute upper-left X/ { print \$4 }')\" = 300 ]"
place_before=$(window_geometry "$window")
"$CONTROL_SEND" "$FIRST_SOCKET" t
wait_for 5 "t to hide the window" is_hidden "$window"
"$CONTROL_SEND" "$SECOND_SOCKET" t
wait_for 5 "t to show the window again" is_viewable "$window"
wait_for 5 "the shown window to be focused" is_active "$window"
expect_equal "$(window_geometry "$window")" "$place_before" "place after hiding and showing"

# Only the first byte counts: "tt" hides once.
"$CONTROL_SEND" "$FIRST_SOCKET" tt
wait_for 5 "tt to hide the window" is_hidden "$window"
"$CONTROL_SEND" "$FIRST_SOCKET" s
wait_for 5 "s to show the window" is_viewable "$window"

# Unknown bytes and empty connections change nothing; the window answers throughout.
"$CONTROL_SEND" "$FIRST_SOCKET" x
"$CONTROL_SEND" "$SECOND_SOCKET" ""
senders=()
for _ in $(seq 1 200); do
  "$CONTROL_SEND" "$FIRST_SOCKET" x &
  senders+=($!)
done
wait "${senders[@]}"
is_viewable "$window" || fail "unknown bytes changed the window"

# "s" restores a minimized window and focuses it.
xdotool windowminimize "$window"
wait_for 5 "the window to minimize" is_minimized "$window"
"$CONTROL_SEND" "$SECOND_SOCKET" s
wait_for 5 "s to restore the window" bash -c "! xprop -id $window _NET_WM_STATE | grep -q HIDDEN"
wait_for 5 "the restored window to be focused" is_active "$window"
is_in_taskbar "$window" || fail "the policy changed"
note "passed"
