#!/usr/bin/env bash
# On a Wayland compositor with a layer shell (headless sway, two outputs): "--shower" snows on
# both outputs beneath ordinary windows, clicks over the weather reach the window below, and
# an output plugged in during the shower gets weather too.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

shot="$KELVANE_SESSION_DIR/wayland-shower.png"
pixels() { "$KELVANE_TOOLS_DIR/kelvane-png-pixels" "$shot" "$@"; }

# An ordinary window on the first output, over the place where the clouds enter (they come
# in from the left between 30 and 230 points from the top).
swaymsg 'for_window [title="^Kelvane test target$"] "floating enable, resize set 600 400, move absolute position 0 120"' >/dev/null
GDK_BACKEND=wayland "$KELVANE_TOOLS_DIR/kelvane-click-target" "Kelvane test target" \
  >"$KELVANE_SESSION_DIR/target.log" 2>&1 &
target=$!
"$(kelvane_executable)" --shower --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane; stop_process $target' EXIT
wait_for 10 "the test window" grep -q shown "$KELVANE_SESSION_DIR/target.log"

has_weather_on_both() {
  wayland_screenshot "$shot" &&
    [ "$(weather_points_in "$shot" 0 1920 1080)" -gt 0 ] &&
    [ "$(weather_points_in "$shot" 1920 1280 1024)" -gt 0 ]
}
wait_for 20 "weather on both outputs" has_weather_on_both
sleep 6
wayland_screenshot "$shot"
note "weather points: left $(weather_points_in "$shot" 0 1920 1080), right $(weather_points_in "$shot" 1920 1280 1024) ($shot)"
grep -q "layer shell" "$KELVANE_SESSION_DIR/kelvane.log" || fail "Kelvane did not choose the layer shell"

# The window hides the weather: every point of a grid over it shows its black.
window_points=()
for x in $(seq 10 20 590); do
  for y in $(seq 130 20 510); do window_points+=("$x" "$y"); done
done
over_window="$(pixels "${window_points[@]}" | grep -vcx "0 0 0" || true)"
expect_equal "$over_window" 0 "points over the test window that show weather"
expect_equal "$(pixels 1800 900)" "$desktop_background" "the desktop far from the clouds"

# A click over the weather (the clouds' row, in the window) reaches the window.
"$KELVANE_TOOLS_DIR/kelvane-wayland-click" 300 140
wait_for 5 "the click in the test window" grep -q "^pressed 300 20$" "$KELVANE_SESSION_DIR/target.log"

# Nothing changes on a steady desktop: asking the compositor for output names must not make
# it announce the outputs again and again.
monitor_changes() { grep -c "The monitors changed" "$KELVANE_SESSION_DIR/kelvane.log" || true; }
changes_before="$(monitor_changes)"
sleep 2
expect_equal "$(monitor_changes)" "$changes_before" "monitor changes on a steady desktop"

# A third output plugged in during the shower gets weather of its own.
swaymsg create_output >/dev/null
wait_for 10 "a third output" has_sway_output_count 3
third="$(sway_outputs | tail -1)"
third_shot="$KELVANE_SESSION_DIR/third-output.png"
has_weather_on_third() {
  wayland_screenshot "$third_shot" "$third" &&
    [ "$(weather_points_in "$third_shot" 0 1920 1080)" -gt 0 ]
}
wait_for 20 "weather on the plugged-in output $third" has_weather_on_third
note "passed"
