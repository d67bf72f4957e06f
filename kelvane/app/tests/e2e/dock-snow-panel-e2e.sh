#!/usr/bin/env bash
# Snow on tint2's bottom panels, one per monitor, with "retain" on: during a shower snow piles
# up along each panel's top edge in a window stacked just above that panel, which lets clicks
# through to the panel's task buttons; the snow stays after the shower, follows the panel when
# it grows, and nothing lands once the panel has moved to the left side.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"
# shellcheck source=dock-lib.sh
source "$here/dock-lib.sh"

shots="$KELVANE_SESSION_DIR"
tint2rc="$KELVANE_SESSION_DIR/tint2rc"
left_panel=$(printf '0x%x' "$(xdotool search --class tint2 | head -1)")
tint2=$(window_property "$left_panel" _NET_WM_PID)
[ -n "$tint2" ] || fail "tint2's panel names no process"

# A window whose task button sits at the left end of the left panel.
xmessage -name kelvane-task "a window with a task button" &
task_window_process=$!
kelvane=""
trap 'stop_process $task_window_process; [ -z "$kelvane" ] || stop_process $kelvane' EXIT
wait_for 10 "the window's task button" xdotool search --name '^kelvane-task$'
task_window=$(xdotool search --name '^kelvane-task$' | head -1)

dock_snow_settings true
"$(kelvane_executable)" --shower --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
started=$SECONDS
wait_for 30 "snow on both panels" has_dock_snow_window_count 2
sleep 14
screenshot "$shots/panel-shower.png"
screenshot "$shots/panel-shower-left.png" 0 1010 1920 70
screenshot "$shots/panel-shower-right.png" 1920 954 1280 70

# Each panel's snow window: 4 points past its ends, from 19 above its top to 5 below the
# bottom of its rounded top (radius 36 × 0.27 = 9.72 points).
left_snow=$(dock_snow_window_at -4)
right_snow=$(dock_snow_window_at 1916)
if [ -z "$left_snow" ] || [ -z "$right_snow" ]; then
  fail "snow windows: $(dock_snow_windows)"
fi
expect_equal "$(window_geometry "$left_snow")" "-4 1025 1928 34" "the left snow window"
expect_equal "$(window_geometry "$right_snow")" "1916 969 1288 34" "the right snow window"
right_panel=$(printf '0x%x' "$(xdotool search --class tint2 | sed -n 2p)")
stacked_just_above "$left_snow" "$left_panel" || fail "the left snow window is not just above its panel"
stacked_just_above "$right_snow" "$right_panel" || fail "the right snow window is not just above its panel"
expect_equal "$(input_shape_rectangles "$left_snow")" 0 "input rectangles of the snow window"

left_snow_points=$(snow_points 0 1030 1920 20)
right_snow_points=$(snow_points 1920 974 1280 20)
note "snow along the panels' tops: left $left_snow_points, right $right_snow_points points"
[ "$left_snow_points" -gt 20 ] || fail "no snow on the left panel (see $shots/panel-shower-left.png)"
[ "$right_snow_points" -gt 20 ] || fail "no snow on the right panel (see $shots/panel-shower-right.png)"

# A click on the task button, through the snow window that covers the panel's top rows,
# reaches tint2, which iconifies the window.
xdotool mousemove 40 1047 click 1
wait_for 5 "the window to be iconified by its task button" \
  sh -c "xprop -id $task_window _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN"

# The shower lasts 20 s; unretained snow would be gone 35 s later.
sleep $((started + 20 + 38 - SECONDS))
screenshot "$shots/panel-retained-left.png" 0 1010 1920 70
retained=$(snow_points 0 1030 1920 20)
note "snow left 38 s after the shower: $retained points"
[ "$retained" -gt 20 ] || fail "the retained snow has gone (see $shots/panel-retained-left.png)"
has_dock_snow_window_count 2 || fail "a snow window left with its snow retained"

# A taller panel: the snow window follows its top edge, 56 points up.
sed -i 's/^panel_size = .*/panel_size = 100% 56/' "$tint2rc"
kill -USR1 "$tint2"
wait_for 10 "the snow window to follow the taller panel" \
  sh -c "[ \"\$(xwininfo -id $left_snow | awk '/Absolute upper-left Y/ { print \$4 }')\" = 1005 ]"
sleep 1
screenshot "$shots/panel-taller-left.png" 0 990 1920 90
taller=$(snow_points 0 1010 1920 20)
note "snow along the taller panel's top: $taller points"
[ "$taller" -gt 20 ] || fail "no snow along the taller panel (see $shots/panel-taller-left.png)"

# On the left side the panel is no bottom dock: the snow leaves, and a new shower lays none.
sed -i -e 's/^panel_position = .*/panel_position = center left vertical/' \
  -e 's/^panel_size = .*/panel_size = 100% 36/' "$tint2rc"
kill -USR1 "$tint2"
wait_for 10 "the snow windows to leave" has_dock_snow_window_count 0
# The panel's own light points in its middle stretch, away from its task buttons (a launch
# brings the settings window's) and its clock, which change on their own.
side_panel_points=$(snow_points 0 360 60 360)
"$(kelvane_executable)" --shower >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1
sleep 12
screenshot "$shots/panel-left-side.png"
has_dock_snow_window_count 0 || fail "snow landed on the panel at the side"
expect_equal "$(snow_points 0 360 60 360)" "$side_panel_points" "light points along the side panel"
note "passed (screenshots in $shots)"
