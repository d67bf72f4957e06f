#!/usr/bin/env bash
# Kelvane's windows in their order on xfwm4 with its own compositor, first on the bare root
# and then with xfdesktop's desktop-icons window, which comes in later and lands on top of
# the desktop layer: the weather is lifted back above it and stays below the cards
# (window-order-lib.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"
# shellcheck source=window-order-lib.sh
source "$here/window-order-lib.sh"

xfdesktop_pid=""
after_first_checks() {
  note "starting xfdesktop"
  xfdesktop --disable-wm-check >"$KELVANE_SESSION_DIR/xfdesktop.log" 2>&1 &
  xfdesktop_pid=$!
  trap 'stop_process $kelvane; stop_process $xfdesktop_pid' EXIT
  has_desktop_window() { [ -n "$(foreign_desktop_windows)" ]; }
  wait_for 20 "xfdesktop's desktop window" has_desktop_window
  sleep 2
}

check_window_order
[ -n "$xfdesktop_pid" ] || fail "xfdesktop was never started"
note "passed"
