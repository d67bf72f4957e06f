#!/usr/bin/env bash
# On plain X11 the settings window's "Apply wallpaper" paints Kelvane's own pictures into the root pixmap, each
# monitor the one for its shape (16:9 on the 1920×1080 monitor, 4:3 letter-boxed on the
# 1280×1024 one), and the walkers set out on them; "Restore wallpaper" brings back the
# desktop's plain colour, which no picture file held. The sun shading follows the wallpaper:
# none during a shower over the plain colour, visible once the wallpaper is applied. Every
# root pixmap Kelvane replaces is freed. The later steps ask through the command line, as a
# second launch hands "--apply-wallpaper" and "--restore-wallpaper" to the running Kelvane.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

background="53 80 110"
mkdir -p "$XDG_CONFIG_HOME/kelvane"
# Fast, dense clouds and a long shower, so that clouds cross the sun within the test.
printf '{"kelvaneWalkEnabled": true, "wind": 100, "density": 100, "extent": 100,
         "durationMin": 600, "durationMax": 600}\n' >"$XDG_CONFIG_HOME/kelvane/defaults.json"

root_pixmap() { xprop -root _XROOTPMAP_ID | awk '{print $NF}'; }
# Beside the settings window, which every second launch shows again.
shows_background() { [ "$(pixel 300 400)" = "$background" ] && [ "$(pixel 2560 400)" = "$background" ]; }
shows_picture() { ! [ "$(pixel 300 400)" = "$background" ] && ! [ "$(pixel 2560 400)" = "$background" ]; }
is_bright() { read -r red green _ <<<"$1"; [ "$red" -gt 220 ] && [ "$green" -gt 220 ]; }
has_overlay_windows() { [ "$(kelvane_all_overlays "$1" | wc -l)" -eq 2 ]; }
shot() { "$KELVANE_TOOLS_DIR/kelvane-screenshot" "$KELVANE_SESSION_DIR/$1.png" "${@:2}"; }

settings_window() { kelvane_settings_window "$kelvane"; }
closed() { ! settings_window >/dev/null; }
# press BUTTON_X BUTTON_Y : a click on a button of the settings window (its form's frame),
# which then closes, so that it hides nothing of the desktop.
press() {
  wait_for 10 "the settings window" settings_window
  local wx wy
  read -r wx wy _ _ <<<"$(window_geometry "$(settings_window)")"
  xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
  sleep 0.5
  xdotool key alt+F4
  wait_for 5 "the settings window to close" closed
}

"$(kelvane_executable)" >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT
wait_for 10 "Kelvane's overlays" has_overlay_windows "$kelvane"
expect_equal "$(kelvane_overlay_count "$kelvane")" 0 "overlays shown over the plain colour"

press 103 385 # Apply wallpaper
wait_for 10 "the wallpaper on both monitors" shows_picture
expect_equal "$(xprop -root ESETROOT_PMAP_ID | awk '{print $NF}')" "$(root_pixmap)" \
  "the pixmap named for the next setter"
wait_for 10 "walkers on both monitors" has_overlay_count "$kelvane" 2
sleep 1
screenshot "$KELVANE_SESSION_DIR/applied.png"
shot applied-left-band 0 860 1920 180
shot applied-right-band 1920 780 1280 200

# The sun of each picture lies where the scene puts it; the 4:3 picture on the 5:4 monitor
# leaves 32-pixel bars above and below it, a 16:9 one would leave 152.
is_bright "$(pixel 1776 97)" || fail "no sun on the left monitor: $(pixel 1776 97)"
is_bright "$(pixel 3104 217)" || fail "no sun on the right monitor: $(pixel 3104 217)"
expect_equal "$(pixel 2560 12)" "0 0 0" "the bar above the 4:3 picture"
[ "$(pixel 2560 60)" != "0 0 0" ] || fail "the right monitor's picture is not the 4:3 one"
[ "$(pixel 960 4)" != "0 0 0" ] || fail "the left monitor's picture leaves a bar"
for point in "960 400" "2560 400"; do
  read -r x y <<<"$point"
  [ "$(pixel "$x" "$y")" != "$background" ] || fail "no wallpaper at $point"
done

# The walkers move across both pictures.
sleep 4
shot walking-left-band 0 860 1920 180
shot walking-right-band 1920 780 1280 200
! cmp -s "$KELVANE_SESSION_DIR/applied-left-band.png" "$KELVANE_SESSION_DIR/walking-left-band.png" ||
  fail "nobody walks on the left monitor"
! cmp -s "$KELVANE_SESSION_DIR/applied-right-band.png" "$KELVANE_SESSION_DIR/walking-right-band.png" ||
  fail "nobody walks on the right monitor"

# Points of the left monitor below the clouds, above the walkers and beside the settings
# window, unshaded.
points=(150 700 300 700 450 700 600 700 1300 700 1450 700 1600 700 1750 700)
reference="$("$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${points[@]}")"

"$(kelvane_executable)" >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 # shows the settings again
press 279 385 # Restore wallpaper
wait_for 10 "the plain colour on both monitors" shows_background
wait_for 10 "the walkers gone" has_overlay_count "$kelvane" 0
screenshot "$KELVANE_SESSION_DIR/restored.png"
for point in "10 10" "960 400" "1900 1000" "1930 10" "2560 400" "3190 950"; do
  read -r x y <<<"$point"
  expect_equal "$(pixel "$x" "$y")" "$background" "the plain colour at $point"
done

# darker_points REFERENCE : how many of the points are now at least 5 % darker.
darker_points() {
  paste -d' ' <(echo "$1") <("$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${points[@]}") |
    awk '{ if (($4 + $5 + $6) * 100 < ($1 + $2 + $3) * 95) n++ } END { print n + 0 }'
}
# most_darker REFERENCE SECONDS : the largest count seen, sampling once a second.
most_darker() {
  local most=0 count
  for _ in $(seq "$2"); do
    count="$(darker_points "$1")"
    [ "$count" -le "$most" ] || most="$count"
    [ "$most" -lt "$((${#points[@]} / 2))" ] || break
    sleep 1
  done
  echo "$most"
}

plain="$(for _ in $(seq 8); do echo "$background"; done)"
"$(kelvane_executable)" --shower
wait_for 10 "the shower" has_overlay_count "$kelvane" 2
unshaded="$(most_darker "$plain" 30)"
screenshot "$KELVANE_SESSION_DIR/shower-plain.png"
expect_equal "$unshaded" 0 "points shaded during the shower over the plain colour"

"$(kelvane_executable)" --apply-wallpaper
shaded="$(most_darker "$reference" 60)"
screenshot "$KELVANE_SESSION_DIR/shower-applied.png"
note "points shaded with the wallpaper: $shaded of $((${#points[@]} / 2))"
[ "$shaded" -ge 6 ] || fail "no sun shading during the shower on the wallpaper"

# Each setting makes a lasting pixmap on a connection of its own and frees the one it
# replaced, so the server hands the same few connection slots out again; unfreed pixmaps
# would keep their slots and push every new one higher.
pixmaps=()
for _ in 1 2 3; do
  "$(kelvane_executable)" --restore-wallpaper
  wait_for 10 "the plain colour again" shows_background
  pixmaps+=("$(root_pixmap)")
  "$(kelvane_executable)" --apply-wallpaper
  wait_for 10 "the wallpaper again" shows_picture
  pixmaps+=("$(root_pixmap)")
done
distinct="$(printf '%s\n' "${pixmaps[@]}" | sort -u | wc -l)"
note "root pixmaps seen: ${pixmaps[*]}"
[ "$distinct" -le 3 ] || fail "replaced root pixmaps were not freed: ${pixmaps[*]}"
note "screenshots: $KELVANE_SESSION_DIR/applied.png, restored.png, shower-applied.png"
note "passed"
