#!/usr/bin/env bash
# Kelvane where it cannot draw: asked for Wayland on a compositor without a layer shell (a
# headless weston) it says so and exits 1; with no display at all it says that, in the log
# and as a desktop notification (the session bus needs no display), exits 1, and KelvaneLogin
# passes the status on. Runs in a desktop of its own for the session bus only.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

processes=()
trap 'for pid in "${processes[@]}"; do stop_process "$pid"; done' EXIT
notices="$KELVANE_SESSION_DIR/notifications.log"
"$KELVANE_TOOLS_DIR/kelvane-notification-recorder" >"$notices" 2>&1 &
processes+=($!)
wait_for 10 "the test notification service" grep -q '^ready$' "$notices"

weston --backend=headless-backend.so --socket=kelvane-weston --idle-time=0 \
  >"$KELVANE_SESSION_DIR/weston.log" 2>&1 &
processes+=($!)
wait_for 10 "weston's socket" test -S "$XDG_RUNTIME_DIR/kelvane-weston"

# run_kelvane NAME ENVIRONMENT... : Kelvane's --shower there; its exit status is kept in
# $status and its output in NAME.log.
run_kelvane() {
  local name="$1"
  shift
  set +e
  env "$@" "$(kelvane_executable)" --shower >"$KELVANE_SESSION_DIR/$name.log" 2>&1
  status=$?
  set -e
}

run_kelvane no-layer-shell GDK_BACKEND=wayland WAYLAND_DISPLAY=kelvane-weston
expect_equal "$status" 1 "Kelvane's status on a compositor without a layer shell"
grep -q "offers no layer shell" "$KELVANE_SESSION_DIR/no-layer-shell.log" ||
  fail "Kelvane did not say that the layer shell is missing"
grep -q "cannot open display" "$KELVANE_SESSION_DIR/no-layer-shell.log" &&
  fail "Kelvane still speaks of an X display"

run_kelvane no-display -u DISPLAY -u WAYLAND_DISPLAY
expect_equal "$status" 1 "Kelvane's status without a display"
grep -q "found no display" "$XDG_STATE_HOME/kelvane/Kelvane.log" ||
  fail "Kelvane.log does not tell that there is no display"
wait_for 5 "the notification" grep -q "Kelvane cannot start.*found no display" "$notices"

launcher="$KELVANE_BUNDLE_DIR/Contents/Library/LoginItems/KelvaneLogin.app/Contents/bin/KelvaneLogin"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" >"$KELVANE_SESSION_DIR/launcher.log" 2>&1
status=$?
set -e
expect_equal "$status" 1 "KelvaneLogin's status when Kelvane cannot start"
note "passed"
