#!/usr/bin/env bash
# With one of Kelvane's own wallpapers on the left monitor and the walk switched on, the man
# and his dog cross the lower band of that picture, leaving prints behind them; the right
# monitor shows another picture and no traveller.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

resources="$KELVANE_BUNDLE_DIR/Contents/Resources"
own="$resources/Kelvane-Mac-16x9.png"
other="$KELVANE_SESSION_DIR/winter-evening.png"
cp "$own" "$other"
# Plain X11: the picture is on the root window, published as Kelvane publishes its own, and in
# the record Kelvane keeps for it.
"$KELVANE_TOOLS_DIR/kelvane-root-background" --kelvane 35506e "$own" 0 0 1920 1080
mkdir -p "$XDG_DATA_HOME/local.kelvane.app" "$XDG_CONFIG_HOME/kelvane"
printf '{"DUMMY0": "%s", "DUMMY1": "%s"}\n' "$own" "$other" \
  >"$XDG_DATA_HOME/local.kelvane.app/desktop-pictures.json"
printf '{"kelvaneWalkEnabled": true}\n' >"$XDG_CONFIG_HOME/kelvane/defaults.json"

# The walk's lower band of the left monitor, above its panel; the right monitor above its own
# panel (whose clock may change).
band() { "$KELVANE_TOOLS_DIR/kelvane-screenshot" "$1" "$2" 880 "$3" 160; }
right_monitor() { "$KELVANE_TOOLS_DIR/kelvane-screenshot" "$1" 1920 0 1280 980; }
band "$KELVANE_SESSION_DIR/bare-left.png" 0 600
band "$KELVANE_SESSION_DIR/bare-far.png" 1300 600
right_monitor "$KELVANE_SESSION_DIR/bare-right.png"

"$(kelvane_executable)" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT
# Only the left monitor's overlay, above its panel; polled, since a window just mapped may
# not yet answer every query.
wait_for 10 "the walking overlay at 0 0 1920 1079" \
  has_overlay_geometries "$kelvane" "0 0 1920 1079"

# The man walks about 33 points a second on a 1920-point-wide picture.
sleep 12
screenshot "$KELVANE_SESSION_DIR/walk-1.png"
band "$KELVANE_SESSION_DIR/walk-1-left.png" 0 600
sleep 5
screenshot "$KELVANE_SESSION_DIR/walk-2.png"
band "$KELVANE_SESSION_DIR/walk-2-left.png" 0 600
band "$KELVANE_SESSION_DIR/walk-2-far.png" 1300 600
right_monitor "$KELVANE_SESSION_DIR/walk-2-right.png"
note "screenshots: $KELVANE_SESSION_DIR/walk-1.png, walk-2.png"

# Something moved in the band; what is left of the walkers (their prints) is not the bare
# picture; ahead of them the picture is untouched; the other monitor shows no one.
! cmp -s "$KELVANE_SESSION_DIR/walk-1-left.png" "$KELVANE_SESSION_DIR/walk-2-left.png" ||
  fail "nothing moved in the walk's band"
! cmp -s "$KELVANE_SESSION_DIR/bare-left.png" "$KELVANE_SESSION_DIR/walk-2-left.png" ||
  fail "no walker or print on the left of the picture"
cmp -s "$KELVANE_SESSION_DIR/bare-far.png" "$KELVANE_SESSION_DIR/walk-2-far.png" ||
  fail "the picture ahead of the walkers changed"
cmp -s "$KELVANE_SESSION_DIR/bare-right.png" "$KELVANE_SESSION_DIR/walk-2-right.png" ||
  fail "a traveller appeared on the other picture"
note "passed"
