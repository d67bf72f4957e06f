#!/usr/bin/env bash
# Start at login as a desktop session does it: the autostart entry that the login item
# writes is launched the way sessions launch entries (GIO's desktop-entry launcher), and
# KelvaneLogin brings Kelvane up in the background, with its tray icon and no window. A
# second run starts nothing. Then the About & license alert opens from the tray menu, in
# English and in German.
set -euo pipefail
# shellcheck source=../../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../tests/e2e/overlay-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/overlay-lib.sh"

shots="$KELVANE_SESSION_DIR/login-e2e"
mkdir -p "$shots" "$XDG_CONFIG_HOME/kelvane"
defaults="$XDG_CONFIG_HOME/kelvane/defaults.json"
echo '{"kelvaneLanguage": "en"}' >"$defaults"
entry="$XDG_CONFIG_HOME/autostart/local.kelvane.login.desktop"
launcher="$KELVANE_BUNDLE_DIR/Contents/Library/LoginItems/KelvaneLogin.app/Contents/bin/KelvaneLogin"

# Processes of this build's programs (other desktops on the machine may run their own).
processes_of() {
  local process
  for process in /proc/[0-9]*; do
    if [ "$(readlink "$process/exe" 2>/dev/null)" = "$1" ]; then
      echo "${process#/proc/}"
    fi
  done
}
kelvanes() { processes_of "$(kelvane_executable)"; }
has_kelvane_count() { [ "$(kelvanes | wc -l)" -eq "$1" ]; }
no_launcher_left() { [ -z "$(processes_of "$launcher")" ]; }
trap 'for pid in $(kelvanes); do stop_process "$pid"; done' EXIT

tray_icon() {
  xdotool search --onlyvisible --classname '^local\.kelvane\.app$' 2>/dev/null | head -n 1 | grep .
}
# A popup of Kelvane's on screen, its menu or its alert (GTK's own helper windows are a few
# points small).
shown_window() {
  local window x y w h windows
  mapfile -t windows < <(windows_of_process "$1")
  for window in $(viewable_windows "${windows[@]}"); do
    read -r x y w h < <(window_geometry "$window")
    if [ "$w" -gt 50 ] && [ "$h" -gt 50 ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

note "the login item"
expect_equal "$("$KELVANE_BUILD_DIR/bin/kelvane-login-item" on "$KELVANE_BUNDLE_DIR")" enabled \
  "the login item's status"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
note "$(grep '^Exec=' "$entry")"

note "the session starts the entry"
gio launch "$entry"
wait_for 15 "Kelvane started by KelvaneLogin" has_kelvane_count 1
kelvane="$(kelvanes)"
tr '\0' ' ' <"/proc/$kelvane/cmdline" | grep -q -- '--kelvane-login' ||
  fail "Kelvane was not told that KelvaneLogin started it"
wait_for 15 "Kelvane's icon in the tray" tray_icon
wait_for 15 "KelvaneLogin to end" no_launcher_left
sleep 1
shown_window "$kelvane" && fail "Kelvane shows a window"
screenshot "$shots/after-login.png"

note "a second run starts nothing"
gio launch "$entry"
sleep 1
wait_for 15 "the second KelvaneLogin to end" no_launcher_left
expect_equal "$(kelvanes | wc -l)" 1 "Kelvane processes"
expect_equal "$(kelvanes)" "$kelvane" "the running Kelvane"

# open_about LANGUAGE : the tray menu's second row from the bottom, then the alert.
open_about() {
  local icon x y w h menu alert
  icon="$(tray_icon)"
  read -r x y w h < <(window_geometry "$icon")
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  wait_for 5 "the tray menu" shown_window "$kelvane"
  menu="$(shown_window "$kelvane")"
  # From the bottom: Quit, then About.
  xdotool key Up Up
  sleep 0.3
  # shellcheck disable=SC2046 # the geometry is four numbers
  screenshot "$shots/menu-$1.png" $(window_geometry "$menu")
  xdotool key Return
  wait_for 10 "the About alert" xdotool search --onlyvisible --name '^Kelvane [0-9.]+$'
  alert="$(xdotool search --onlyvisible --name '^Kelvane [0-9.]+$' | head -n 1)"
  sleep 0.5
  read -r x y w h < <(window_geometry "$alert")
  if [ "$w" -lt 468 ] || [ "$h" -lt 250 ]; then
    fail "the alert is only ${w}x$h"
  fi
  screenshot "$shots/about-$1.png" "$x" "$y" "$w" "$h"
  note "screenshots $shots/menu-$1.png and $shots/about-$1.png"
  xdotool key Escape
  wait_for 5 "the alert to close" sh -c "! xdotool search --onlyvisible --name '^Kelvane [0-9.]+\$'"
}

note "About in English"
open_about en

note "About in German"
stop_process "$kelvane"
python3 -c 'import json, sys
values = json.load(open(sys.argv[1]))
values["kelvaneLanguage"] = "de"
json.dump(values, open(sys.argv[1], "w"))' "$defaults"
"$(kelvane_executable)" --kelvane-login >>"$shots/kelvane.log" 2>&1 &
kelvane=$!
wait_for 15 "Kelvane's icon in the tray" tray_icon
open_about de
note "passed"
