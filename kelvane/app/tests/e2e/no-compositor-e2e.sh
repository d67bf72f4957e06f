#!/usr/bin/env bash
# Kelvane on a desktop without a compositing manager: a shower shows nothing at all (no
# window on screen, never a black one) and the log's status line says why; once a
# compositor starts the overlays appear, and they leave again when it stops.
# Runs in a desktop started with --no-compositor.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

has_selection_owner _NET_WM_CM_S0 && fail "this test needs a desktop without a compositor"
background="53 80 110"

log="$KELVANE_SESSION_DIR/kelvane.log"
"$(kelvane_executable)" --shower --kelvane-login >"$log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT

wait_for 10 "the status line about the compositor" grep -q "compositing manager" "$log"
sleep 2
expect_equal "$(kelvane_overlay_count "$kelvane")" 0 "overlays on screen without a compositor"
for point in "100 100" "960 500" "2500 300"; do
  read -r x y <<<"$point"
  expect_equal "$(pixel "$x" "$y")" "$background" "the desktop at $point"
done

cat >"$KELVANE_SESSION_DIR/test-picom.conf" <<'CONF'
backend = "xrender";
vsync = false;
shadow = false;
fading = false;
CONF
picom --config "$KELVANE_SESSION_DIR/test-picom.conf" >"$KELVANE_SESSION_DIR/test-picom.log" 2>&1 &
compositor=$!
trap 'stop_process $compositor; stop_process $kelvane' EXIT
wait_for 10 "the compositor" has_selection_owner _NET_WM_CM_S0
wait_for 10 "two overlays once a compositor runs" has_overlay_count "$kelvane" 2

stop_process "$compositor"
wait_for 10 "the overlays to leave with the compositor" has_overlay_count "$kelvane" 0
kill -0 "$kelvane" || fail "Kelvane ended early"
note "passed"
