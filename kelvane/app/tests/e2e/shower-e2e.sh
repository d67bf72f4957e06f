#!/usr/bin/env bash
# "--shower" starts a shower at once on every monitor: after a few seconds both monitors show
# clouds and snow over the desktop, and the rest of the desktop shows through unchanged.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

"$(kelvane_executable)" --shower --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT
wait_for 10 "two overlays" has_overlay_count "$kelvane" 2
sleep 8
screenshot "$KELVANE_SESSION_DIR/shower.png"

left="$(weather_points 0 1920 1080)"
right="$(weather_points 1920 1280 1024)"
note "points showing weather: left $left, right $right (screenshot $KELVANE_SESSION_DIR/shower.png)"
[ "$left" -gt 0 ] || fail "no weather on the left monitor"
[ "$right" -gt 0 ] || fail "no weather on the right monitor"
# Clouds enter from the left: the right half of each monitor still shows the desktop.
expect_equal "$(pixel 1800 900)" "$desktop_background" "the desktop far from the clouds"
note "passed"
