#!/usr/bin/env bash
# A fullscreen window (a video, a game) on one monitor pauses the weather beneath it, which
# no one can see; the other monitor snows on, and when the window leaves the weather shows
# again where it was.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

background="53 80 110"
log="$KELVANE_SESSION_DIR/kelvane.log"
"$(kelvane_executable)" --shower --kelvane-login >"$log" 2>&1 &
kelvane=$!
fullscreen=""
trap 'stop_process $kelvane; [ -z "$fullscreen" ] || stop_process "$fullscreen"' EXIT
wait_for 10 "two overlays" has_overlay_count "$kelvane" 2

"$KELVANE_TOOLS_DIR/kelvane-fullscreen-window" 0 &
fullscreen=$!
paused() { grep -q "A fullscreen window covers a screen" "$log"; }
wait_for 10 "Kelvane to notice the fullscreen window" paused
screenshot "$KELVANE_SESSION_DIR/fullscreen.png"
expect_equal "$(pixel 960 540)" "0 0 0" "the fullscreen window covering the left monitor"

# grid X0 X1 : points across the top of a monitor, where the clouds and their snow are.
grid() {
  local x y
  for x in $(seq "$1" 40 "$2"); do
    for y in 60 160 260; do printf '%s %s ' "$x" "$y"; done
  done
}
read -r -a right_points <<<"$(grid 1940 3180)"
read -r -a left_points <<<"$(grid 40 1880)"

# The right monitor keeps snowing: what it shows changes.
right_area() { "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${right_points[@]}" | md5sum; }
first="$(right_area)"
changes_on_the_right() { [ "$(right_area)" != "$first" ]; }
wait_for 20 "the right monitor's weather to move" changes_on_the_right

stop_process "$fullscreen"
fullscreen=""
resumed() { grep -q "No fullscreen window covers a screen now" "$log"; }
wait_for 10 "Kelvane to notice the window left" resumed
weather_on_the_left() {
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${left_points[@]}" | grep -qvx "$background"
}
wait_for 20 "weather on the left monitor again" weather_on_the_left
screenshot "$KELVANE_SESSION_DIR/after-fullscreen.png"
note "passed"
