#!/usr/bin/env bash
# Kelvane's status item as a person uses it, inside the virtual desktop: the snowflake sits in
# the panel's tray, its menu starts a shower that both monitors show, "Toggle winter weather"
# stops it, and with German chosen the menu comes up in German.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../../kelvane/app/tests/e2e/tray-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/tray-lib.sh"

kelvane="$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"
shots="$KELVANE_SESSION_DIR/tray-e2e"
mkdir -p "$shots" "$XDG_CONFIG_HOME/kelvane"
# A known language, whatever the machine's locale says.
echo '{"kelvaneLanguage": "en"}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"

background="53 80 110"
# Menu rows in the order the menu shows them while the Dock-permission entry is hidden.
rows=(Settings Desklets "Toggle automatic weather" Snow "Snow clouds" "Toggle winter weather"
  "Screen saver preview" "Screen saver settings" "About" Quit)

kelvane_pid=""
start_kelvane() {
  "$kelvane" --kelvane-login >>"$shots/kelvane.log" 2>&1 &
  kelvane_pid=$!
}
trap 'stop_process $kelvane_pid' EXIT
start_kelvane

# choose ROW_TITLE : opens the tray menu and clicks that row.
choose() {
  local title="$1" index=-1 i menu x y w h
  for i in "${!rows[@]}"; do
    [ "${rows[$i]}" = "$title" ] && index=$i
  done
  [ "$index" -ge 0 ] || fail "no menu row '$title'"
  open_tray_menu
  menu="$(open_menu)"
  read -r x y w h < <(window_geometry "$menu")
  screenshot "$shots/menu-before-$index.png" "$x" "$y" "$w" "$h"
  # The rows share the menu's height evenly, apart from a small frame above and below.
  local row_height=$(((h - 8) / ${#rows[@]}))
  xdotool mousemove $((x + w / 2)) $((y + 4 + row_height * index + row_height / 2))
  sleep 0.3
  xdotool click 1
  wait_for 5 "the tray menu to close" no_menu_open
}

# Points on a grid over one monitor's sky, above the panel: "x y" pairs on one line.
grid() {
  local left="$1" top="$2" width="$3" height="$4" columns=24 lines=12 row column
  for row in $(seq 0 $((lines - 1))); do
    for column in $(seq 0 $((columns - 1))); do
      printf '%d %d ' $((left + width * column / columns + width / columns / 2)) \
        $((top + height * row / lines + height / lines / 2))
    done
  done
}

# How many grid points of a monitor differ from the plain background.
weather_points() {
  # shellcheck disable=SC2046
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel $(grid "$@") | awk -v bg="$background" '
    BEGIN { split(bg, b, " ") }
    { d = 0; for (i = 1; i <= 3; i++) { e = $i - b[i]; if (e < 0) e = -e; if (e > d) d = e }
      if (d > 10) n++ }
    END { print n + 0 }'
}

left_weather() { weather_points 0 0 1920 1000; }
right_weather() { weather_points 1920 0 1280 940; }
weather_on_both() { [ "$(left_weather)" -ge 3 ] && [ "$(right_weather)" -ge 3 ]; }
sky_clear() { [ "$(left_weather)" -eq 0 ] && [ "$(right_weather)" -eq 0 ]; }

note "waiting for the snowflake in the panel's tray"
wait_for 15 "Kelvane's icon in the tray" tray_icon
icon="$(tray_icon)"
read -r x y w h < <(window_geometry "$icon")
screenshot "$shots/tray.png" $((x - 40)) $((y - 6)) $((w + 80)) $((h + 12))
# The arms meet in the middle of the icon, white on the dark panel.
read -r red green blue < <(pixel $((x + w / 2)) $((y + h / 2)))
if [ "$red" -le 200 ] || [ "$green" -le 200 ] || [ "$blue" -le 200 ]; then
  fail "the icon's centre is $red $green $blue, not the snowflake's white"
fi
sky_clear || fail "weather shows before any shower"

note "choosing Snow"
choose Snow
wait_for 40 "weather on both monitors" weather_on_both
screenshot "$shots/shower.png"
note "shower: $(left_weather) and $(right_weather) grid points show weather"

note "choosing Toggle winter weather"
choose "Toggle winter weather"
wait_for 5 "the weather to stop" sky_clear
screenshot "$shots/stopped.png"

note "choosing Screen saver preview"
preview_window() {
  local window
  for window in $(xdotool search --name '^Winter screen saver' 2>/dev/null); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$window"
  done
}
# Functions, so that every look of wait_for asks the server again.
preview_shown() { [ -n "$(preview_window)" ]; }
preview_gone() { [ -z "$(preview_window)" ]; }
choose "Screen saver preview"
wait_for 5 "the preview window" preview_shown
preview="$(preview_window)"
# The clouds drift in from the left before the first flakes fall.
sleep 10
read -r px py pw ph < <(window_geometry "$preview")
expect_equal "$pw $ph" "860 360" "the preview's size"
screenshot "$shots/preview-1.png" "$px" "$py" "$pw" "$ph"
sleep 0.5
screenshot "$shots/preview-2.png" "$px" "$py" "$pw" "$ph"
! cmp -s "$shots/preview-1.png" "$shots/preview-2.png" || fail "no snow falls in the preview"
# Closed, it is only hidden, and the menu brings the same window back.
xdotool windowactivate --sync "$preview" key alt+F4
wait_for 5 "the preview to close" preview_gone
choose "Screen saver preview"
wait_for 5 "the preview again" preview_shown
expect_equal "$(preview_window)" "$preview" "the reopened preview"
xdotool windowactivate --sync "$preview" key alt+F4
wait_for 5 "the preview to close" preview_gone

note "measuring the English menu"
open_tray_menu
read -r _ _ english_width english_height < <(window_geometry "$(open_menu)")
# shellcheck disable=SC2046
screenshot "$shots/menu-english.png" $(window_geometry "$(open_menu)")
close_tray_menu

note "starting again with German chosen"
stop_process "$kelvane_pid"
echo '{"kelvaneLanguage": "de"}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"
start_kelvane
wait_for 15 "Kelvane's icon in the tray" tray_icon
open_tray_menu
read -r _ _ german_width german_height < <(window_geometry "$(open_menu)")
# shellcheck disable=SC2046
screenshot "$shots/menu-german.png" $(window_geometry "$(open_menu)")
close_tray_menu
[ "$german_height" = "$english_height" ] || fail "the German menu has other rows"
# "Bildschirmschoner-Einstellungen …" is wider than any English title.
[ "$german_width" -gt "$english_width" ] ||
  fail "the menu kept its English width ($english_width, German $german_width)"
note "German menu: $german_width px wide, English $english_width px"
# GTK's XEmbed tray fallback raises one harmless critical at every start; it stays out of
# the output, and nothing else may take its place.
if grep -q 'CRITICAL' "$shots/kelvane.log"; then
  fail "criticals in Kelvane's output: $(grep CRITICAL "$shots/kelvane.log")"
fi
