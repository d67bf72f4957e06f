#!/usr/bin/env bash
# "--shower" starts a shower at once on every monitor: after a few seconds both monitors show
# clouds and snow over the desktop, and the rest of the desktop shows through unchanged.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

background="53 80 110"
"$(kelvane_executable)" --shower --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT
wait_for 10 "two overlays" has_overlay_count "$kelvane" 2
sleep 8
screenshot "$KELVANE_SESSION_DIR/shower.png"

# changed_points X0 WIDTH HEIGHT : how many points of a 40-point grid over the upper left of
# one monitor (where the clouds enter) show something other than the desktop's colour.
changed_points() {
  local x0="$1" width="$2" height="$3" points=() column row
  for column in $(seq 0 7); do
    for row in $(seq 0 4); do
      points+=($((x0 + width * (column + 1) / 60)) $((height * (row + 1) / 20)))
    done
  done
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${points[@]}" | grep -vcx "$background" || true
}

left="$(changed_points 0 1920 1080)"
right="$(changed_points 1920 1280 1024)"
note "points showing weather: left $left, right $right (screenshot $KELVANE_SESSION_DIR/shower.png)"
[ "$left" -gt 0 ] || fail "no weather on the left monitor"
[ "$right" -gt 0 ] || fail "no weather on the right monitor"
# Clouds enter from the left: the right half of each monitor still shows the desktop.
expect_equal "$(pixel 1800 900)" "$background" "the desktop far from the clouds"
note "passed"
