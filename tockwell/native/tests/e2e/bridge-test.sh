#!/usr/bin/env bash
# The command bridge seen from a page: a test page in a copy of the bundle calls commands
# the way Tockwell's page does and colours a box per expected answer.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
trap 'stop_tockwell' EXIT

bundle="$KELVANE_SESSION_DIR/Tockwell.app"
program=$(copy_bundle "$bundle")
rm -rf "$bundle/Contents/Resources/page"
cp -r "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/bridge-page" "$bundle/Contents/Resources/page"

# This page never reports a language, so the menu keeps the system's.
LANGUAGE=de_DE start_tockwell "$program"
wait_for 10 "the German menu" menu_shows "Tockwell beenden"
green="0 255 0"
wait_for 30 "check_sleep_permission to answer true" pixel_is 50 50 "$green"
wait_for 5 "an unknown command to be rejected" pixel_is 150 50 "$green"
wait_for 5 "a text where keep_awake takes a boolean to be rejected" pixel_is 250 50 "$green"
wait_for 5 "window_inner_size to answer 700 x 650" pixel_is 350 50 "$green"
resized() {
  read -r _ _ width height <<<"$(window_geometry "$TOCKWELL_WINDOW")"
  [ "$width x $height" = "910 x 845" ]
}
wait_for 5 "window_set_size to resize the window" resized
wait_for 10 "get_wake_helper_status to answer from its worker" pixel_is 450 50 "$green"
wait_for 5 "the content security policy to forbid eval" pixel_is 550 50 "$green"
wait_for 5 "wake_screen to answer" pixel_is 50 150 "$green"
wait_for 5 "keep_awake to answer" pixel_is 150 150 "$green"
wait_for 5 "window_current_monitor to answer" pixel_is 250 150 "$green"
wait_for 5 "navigator.languages to be the user's" pixel_is 350 150 "$green"
wait_for 10 "commands to answer in the order they were sent" pixel_is 450 150 "$green"
# Outside the boxes the window stays transparent.
pixel_is 600 400 "$BACKGROUND" || fail "the page background is not transparent"
screenshot "$KELVANE_SESSION_DIR/bridge-page.png"

# The page's confirm and alert open Tockwell's own dialogs: titled "Tockwell", over its
# window, with buttons in the page's language (this page reports none: the system's German).
page_dialog() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$TOCKWELL_PID" 2>/dev/null); do
    if [ "$window" != "$TOCKWELL_WINDOW" ] && [ "$(window_property "$window" _NET_WM_NAME)" = '"Tockwell"' ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
answer_dialog() {
  local dialog
  wait_for 5 "the $1 dialog" page_dialog
  dialog=$(page_dialog)
  xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$TOCKWELL_WINDOW")\$" ||
    fail "the $1 dialog does not belong to Tockwell's window"
  read -r dx dy dw dh <<<"$(window_geometry "$dialog")"
  # With the window manager's title bar above it.
  screenshot "$KELVANE_SESSION_DIR/dialog-$1.png" "$dx" $((dy - 30)) "$dw" $((dh + 30))
  note "screenshot in $KELVANE_SESSION_DIR/dialog-$1.png"
  xdotool windowactivate --sync "$dialog" key Return
  wait_for 5 "the $1 dialog to close" sh -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable"
}
read -r x y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"
xdotool mousemove $((x + 150)) $((y + 250)) click 1
answer_dialog confirm
answer_dialog alert
wait_for 5 "the confirmation to answer yes" pixel_is 150 250 "$green"

xdotool mousemove $((x + 50)) $((y + 250)) click 1
wait_for 5 "window_close to end the application" process_ended "$TOCKWELL_PID"
note "passed"
