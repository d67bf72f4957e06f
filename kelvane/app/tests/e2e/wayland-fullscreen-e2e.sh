#!/usr/bin/env bash
# On sway: a fullscreen window on the first output pauses the weather beneath it (the
# compositor tells of it through its foreign-toplevel manager); when it leaves, the weather
# comes back there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

log="$KELVANE_SESSION_DIR/kelvane.log"
shot="$KELVANE_SESSION_DIR/wayland-fullscreen.png"
"$(kelvane_executable)" --shower --kelvane-login >"$log" 2>&1 &
kelvane=$!
fullscreen=""
trap 'stop_process $kelvane; [ -z "$fullscreen" ] || stop_process "$fullscreen"' EXIT
weather_on_the_left() {
  wayland_screenshot "$shot" && [ "$(weather_points_in "$shot" 0 1920 1080)" -gt 0 ]
}
wait_for 20 "weather on the first output" weather_on_the_left

GDK_BACKEND=wayland "$KELVANE_TOOLS_DIR/kelvane-fullscreen-window" 0 &
fullscreen=$!
paused() { grep -q "A fullscreen window covers a screen" "$log"; }
wait_for 10 "Kelvane to notice the fullscreen window" paused
wayland_screenshot "$shot"
expect_equal "$("$KELVANE_TOOLS_DIR/kelvane-png-pixels" "$shot" 960 540)" "0 0 0" \
  "the fullscreen window covering the first output"

stop_process "$fullscreen"
fullscreen=""
resumed() { grep -q "No fullscreen window covers a screen now" "$log"; }
wait_for 10 "Kelvane to notice the window left" resumed
wait_for 20 "weather on the first output again" weather_on_the_left
note "passed"
