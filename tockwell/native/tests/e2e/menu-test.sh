#!/usr/bin/env bash
# The application menu: built in the system's language, then in the language the page
# reports through the bridge; its accelerators act on the window and the application.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
trap 'stop_tockwell' EXIT

# German preferences build a German menu at start, and the web view gets the same
# languages, so the page speaks German too and leaves the menu German once it runs.
LANGUAGE=de_DE LANG=C.UTF-8 start_tockwell
wait_for 10 "the German menu" menu_shows "Tockwell beenden"
wait_for 30 "the page to paint" pixel_differs_from 350 200 "$BACKGROUND"
sleep 1
menu_shows "Tockwell beenden" || fail "the page turned the menu away from the user's German"
stop_tockwell
wait_for 5 "the first Tockwell to end" process_ended "$TOCKWELL_PID"

# The page switched to English (as its language selector does) reports it through the
# bridge, and the menu follows the page, not the system.
LANGUAGE=de_DE LANG=C.UTF-8 start_tockwell "$(bundle_with_page_script \
  "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/fixtures/english-page.js")"
window=$TOCKWELL_WINDOW
wait_for 30 "the page to switch the menu to English" menu_shows "Quit Tockwell"
for label in "About Tockwell" "Hide Tockwell" "Edit" "Select All" "Window" "Minimize" "Close"; do
  menu_shows "'$label'" || fail "menu lacks $label"
done

wait_for 5 "focus" is_active "$window"
xdotool key ctrl+m
wait_for 5 "Ctrl+M to minimize" is_minimized "$window"
"$CONTROL_SEND" "$FIRST_SOCKET" s
wait_for 5 "the window to come back" is_active "$window"

xdotool key ctrl+q
wait_for 5 "Ctrl+Q to quit" process_ended "$TOCKWELL_PID"
note "passed"
