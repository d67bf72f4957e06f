#!/usr/bin/env bash
# Snow on plank with "retain" off: during a shower snow piles up along the top of what plank
# shows (a small part of its wide window), in a click-through window stacked just above
# plank's; after the shower the snow melts and its window goes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"
# shellcheck source=dock-lib.sh
source "$here/dock-lib.sh"

shots="$KELVANE_SESSION_DIR"
# plank's window of type DOCK (it has others).
plank_dock_window() {
  local window
  for window in $(xdotool search --class plank); do
    window=$(printf '0x%x' "$window")
    if window_property "$window" _NET_WM_WINDOW_TYPE | grep -q DOCK; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
wait_for 15 "plank's dock window" plank_dock_window
plank_window=$(plank_dock_window)

# What plank shows: the bounding box of its input shape, "x y width height" on the screen.
plank_visible() {
  local origin
  origin=$(window_geometry "$plank_window" | cut -d' ' -f1,2)
  "$KELVANE_TOOLS_DIR/kelvane-xquery" input-shape "$plank_window" | sed -n 2p |
    awk -v origin="$origin" 'BEGIN { split(origin, o, " ") } { print o[1] + $1, o[2] + $2, $3, $4 }'
}
# Once it has slid in, it stands 60 points high.
plank_shows_itself() {
  [ "$(plank_visible | cut -d' ' -f4)" -ge 60 ]
}
wait_for 15 "plank to show itself" plank_shows_itself
read -r dock_x dock_y dock_width dock_height <<<"$(plank_visible)"
note "plank shows $dock_width×$dock_height at $dock_x,$dock_y"

dock_snow_settings false
"$(kelvane_executable)" --shower --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT
wait_for 30 "snow on the dock" has_dock_snow_window_count 1
sleep 12
screenshot "$shots/plank-shower.png"
screenshot "$shots/plank-shower-dock.png" $((dock_x - 40)) $((dock_y - 40)) $((dock_width + 80)) 60

snow=$(dock_snow_windows)
read -r snow_x snow_y snow_width _ <<<"$(window_geometry "$snow")"
# 4 points past the dock's ends, 19 above its top, which lies 1.25 points below what plank
# shows (the window's edges rounded outwards to whole points).
expect_equal "$snow_x $snow_width" "$((dock_x - 4)) $((dock_width + 8))" "the snow window's sides"
[ $((dock_y - snow_y)) -eq 18 ] ||
  fail "the snow window's top is at $snow_y, the dock's at $dock_y"
stacked_just_above "$snow" "$plank_window" || fail "the snow window is not just above plank"
expect_equal "$(input_shape_rectangles "$snow")" 0 "input rectangles of the snow window"
snowy=$(snow_points "$dock_x" $((dock_y - 12)) "$dock_width" 16)
note "snow along plank's top: $snowy points"
[ "$snowy" -gt 5 ] || fail "no snow on plank (see $shots/plank-shower-dock.png)"

# The shower lasts 20 s, then the snow melts within 35 s.
wait_for 70 "the snow to melt and its window to go" has_dock_snow_window_count 0
# The compositor repaints where the window was in its own time (late on a loaded machine).
no_snow_above_plank() { [ "$(snow_points "$dock_x" $((dock_y - 12)) "$dock_width" 10)" = 0 ]; }
wait_for 5 "no snow above plank after the melt" no_snow_above_plank
screenshot "$shots/plank-melted-dock.png" $((dock_x - 40)) $((dock_y - 40)) $((dock_width + 80)) 60
note "passed (screenshots in $shots)"
