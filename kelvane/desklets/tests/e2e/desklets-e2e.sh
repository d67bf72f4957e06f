#!/usr/bin/env bash
# The desklets as a person uses them, inside the virtual desktop: switched on one by one from
# the tray's "Desklets" submenu, each is a window below the others on every workspace without
# a taskbar entry, showing this machine's facts and load; a dragged card keeps its new place,
# a card on an unplugged monitor moves onto the remaining one, a restart brings every card
# back where it was, and a card's own menu hides it.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../../kelvane/app/tests/e2e/tray-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/tray-lib.sh"

kelvane="$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"
shots="$KELVANE_SESSION_DIR/desklets-e2e"
defaults="$XDG_CONFIG_HOME/kelvane/defaults.json"
mkdir -p "$shots" "$XDG_CONFIG_HOME/kelvane"
# English, and the alarm card placed on the right-hand monitor (system coordinates: origin at
# the bottom left of the primary monitor, y up).
echo '{"kelvaneLanguage": "en", "desklet.alarm.position": "{2400, 300}"}' >"$defaults"

kelvane_pid=""
start_kelvane() {
  "$kelvane" --kelvane-login >>"$shots/kelvane.log" 2>&1 &
  kelvane_pid=$!
  wait_for 15 "Kelvane's icon in the tray" tray_icon
}
trap 'stop_process $kelvane_pid' EXIT

desklet_window() {
  local window
  for window in $(xdotool search --all --pid "$kelvane_pid" --name "^$1\$" 2>/dev/null); do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      printf '0x%x\n' "$window"
      return 0
    fi
  done
  return 1
}
desklet_at() { [ "$(window_geometry "$(desklet_window "$1")")" = "$2" ]; }

# Chooses the entry at INDEX of the "Desklets" submenu with the keyboard, as the menu's rows
# are not evenly high.
choose_desklet_entry() {
  local index="$1" menu x y w h
  open_tray_menu
  menu="$(open_menu)"
  read -r x y w h < <(window_geometry "$menu")
  # "Desklets" is the second of ten rows while the Dock-permission entry is hidden.
  xdotool mousemove $((x + w / 2)) $((y + 4 + (h - 8) / 10 + (h - 8) / 20))
  sleep 0.5
  xdotool key Right
  for ((step = 0; step < index; step++)); do
    xdotool key Down
  done
  screenshot "$shots/submenu-$index.png"
  xdotool key Return
  wait_for 5 "the tray menu to close" no_menu_open
}

# The light text pixels (values, labels) inside a card.
light_pixels() {
  local x y w h points="" px py
  read -r x y w h < <(window_geometry "$(desklet_window "$1")")
  for ((py = y + 8; py < y + h - 8; py += 3)); do
    for ((px = x + 10; px < x + w - 10; px += 3)); do
      points+="$px $py "
    done
  done
  # shellcheck disable=SC2086
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel $points | awk '$2 > 150 { n++ } END { print n + 0 }'
}

start_kelvane
for index in 0 1 2; do
  note "switching on desklet $index from the tray menu"
  choose_desklet_entry "$index"
done
wait_for 5 "the system card" desklet_window "System information"
wait_for 5 "the load card" desklet_window "System load"
wait_for 5 "the alarm card" desklet_window "Alarm clock"
grep -q '"desklet.load.enabled": true' "$defaults" || fail "the load desklet was not stored as on"

for title in "System information" "System load" "Alarm clock"; do
  window="$(desklet_window "$title")"
  state="$(window_property "$window" _NET_WM_STATE)"
  for flag in _NET_WM_STATE_BELOW _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    [[ $state == *"$flag"* ]] || fail "$title lacks $flag: $state"
  done
  [[ "$(window_property "$window" _NET_WM_DESKTOP)" == *4294967295* ]] ||
    fail "$title is not on every workspace"
  [ "$(window_depth "$window")" = 32 ] || fail "$title is not transparent"
done

# Top right of the primary monitor, 24 points in; the load card grows down by 142 points per
# shown network; the alarm card stays where it was stored.
wait_for 5 "the system card at its default place" desklet_at "System information" "1526 24 370 382"
read -r load_x load_y _ load_h < <(window_geometry "$(desklet_window "System load")")
expect_equal "$load_x $load_y" "1564 420" "the load card's place"
(((load_h - 184) % 142 == 0)) || fail "the load card is $load_h high"
wait_for 5 "the alarm card on the right-hand monitor" desklet_at "Alarm clock" "2400 640 300 140"

sleep 2 # a few load samples
screenshot "$shots/desklets.png" 1500 0 1300 1080
for title in "System information" "System load" "Alarm clock"; do
  light="$(light_pixels "$title")"
  note "$title: $light light text points"
  [ "$light" -ge 40 ] || fail "$title shows hardly any text"
done

note "dragging the system card"
read -r x y _ _ < <(window_geometry "$(desklet_window "System information")")
xdotool mousemove $((x + 200)) $((y + 12)) mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((x + 200 - 80 * step)) $((y + 12 + 20 * step))
  sleep 0.1
done
xdotool mouseup 1
wait_for 5 "the system card at its new place" desklet_at "System information" "1126 124 370 382"
stored_system() { grep -q '"desklet.system.position": "{1126, 574}"' "$defaults"; }
wait_for 5 "the new place stored" stored_system

note "unplugging the right-hand monitor"
unplug_monitor DUMMY1
wait_for 10 "the alarm card on the remaining monitor" desklet_at "Alarm clock" "1620 640 300 140"
screenshot "$shots/unplugged.png"
grep -q '"desklet.alarm.position": "{2400, 300}"' "$defaults" ||
  fail "the alarm card's own place was overwritten"

note "restarting Kelvane"
stop_process "$kelvane_pid"
start_kelvane
wait_for 10 "the system card at its place" desklet_at "System information" "1126 124 370 382"
wait_for 5 "the alarm card" desklet_at "Alarm clock" "1620 640 300 140"
read -r x y _ _ < <(window_geometry "$(desklet_window "System load")")
expect_equal "$x $y" "1564 420" "the load card's place after the restart"
screenshot "$shots/restarted.png"

note "hiding the load card from its own menu"
read -r x y _ _ < <(window_geometry "$(desklet_window "System load")")
# A popup menu is a viewable window of the process straight on the root, unlike the managed
# cards; the overlays stay unmapped without weather.
card_menu() {
  local window
  for window in $(windows_of_process "$kelvane_pid"); do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
xdotool mousemove $((x + 100)) $((y + 60)) click 3
wait_for 5 "the card's menu" card_menu
# shellcheck disable=SC2046
screenshot "$shots/card-menu.png" $(window_geometry "$(card_menu)")
# "Hide desklet" is the menu's last entry.
xdotool key Up Return
load_gone() { ! desklet_window "System load" >/dev/null; }
wait_for 5 "the load card to close" load_gone
grep -q '"desklet.load.enabled": false' "$defaults" || fail "the load desklet was not stored as off"
