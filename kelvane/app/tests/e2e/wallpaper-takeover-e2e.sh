#!/usr/bin/env bash
# Wallpapers on plain X11 when the background is not simply the desktop's: on a bare root
# window (nothing published, the compositor's own fill) "Apply" then "Restore" gives back
# exactly what showed; a background another program sets after "Apply" carries no walkers
# and is what the next "Apply" keeps; and Kelvane killed at any moment of "Apply" still
# restores the previous background at its next start.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

mkdir -p "$XDG_CONFIG_HOME/kelvane"
echo '{"kelvaneWalkEnabled": true}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"
log="$KELVANE_SESSION_DIR/kelvane.log"
points=(10 10 300 400 1900 1000 1930 10 2560 400 3190 950)
colours() { "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${points[@]}"; }
shows() { [ "$(colours)" = "$1" ]; }
# Beside the settings window (which every second launch shows), on both monitors.
shows_wallpaper() { [ "$(pixel 300 400)" != "$1" ] && [ "$(pixel 2560 400)" != "$1" ]; }
has_overlay_windows() { [ "$(kelvane_all_overlays "$1" | wc -l)" -eq 2 ]; }
published() { xprop -root _XROOTPMAP_ID | grep -q '#'; }

kelvane=""
trap '[ -z "$kelvane" ] || stop_process "$kelvane"' EXIT
start_kelvane() {
  "$(kelvane_executable)" --kelvane-login >>"$log" 2>&1 &
  kelvane=$!
  wait_for 10 "Kelvane's overlays" has_overlay_windows "$kelvane"
}
ask() { "$(kelvane_executable)" "$@" >>"$log" 2>&1; }

note "a bare root window"
xprop -root -remove _XROOTPMAP_ID
xprop -root -remove ESETROOT_PMAP_ID
sleep 1
bare="$(colours)"
bare_fill="$(pixel 300 400)"
start_kelvane
ask --apply-wallpaper
wait_for 10 "the wallpaper on both monitors" shows_wallpaper "$bare_fill"
wait_for 10 "walkers on both monitors" has_overlay_count "$kelvane" 2
ask --restore-wallpaper
wait_for 10 "what the bare root window showed" shows "$bare"
published && fail "Kelvane's pixmap is still named on the root window"
wait_for 10 "the walkers gone" has_overlay_count "$kelvane" 0

note "another program's background after Apply"
"$KELVANE_TOOLS_DIR/kelvane-root-background" 35506e
plain="$(colours)"
ask --apply-wallpaper
wait_for 10 "walkers on both monitors" has_overlay_count "$kelvane" 2
"$KELVANE_TOOLS_DIR/kelvane-root-background" 7a2030
foreign="$(colours)"
wait_for 10 "no walkers on the other program's background" has_overlay_count "$kelvane" 0
screenshot "$KELVANE_SESSION_DIR/foreign.png"
ask --apply-wallpaper
wait_for 10 "the wallpaper over the other program's background" shows_wallpaper "122 32 48"
ask --restore-wallpaper
wait_for 10 "the other program's background back" shows "$foreign"
stop_process "$kelvane"
kelvane=""

note "killed during Apply"
# Apply runs at the click on the settings window's button; the kill comes that long after.
for delay in 0.05 0.1 0.2 0.3 0.4 0.5 0.6 0.8; do
  "$KELVANE_TOOLS_DIR/kelvane-root-background" 35506e
  wait_for 5 "the plain background" shows "$plain"
  "$(kelvane_executable)" >>"$log" 2>&1 &
  kelvane=$!
  wait_for_settings_window "$kelvane"
  read -r wx wy _ _ <<<"$(window_geometry "$settings_window")"
  sleep 0.5
  xdotool mousemove $((wx + 103)) $((wy + 390)) click 1
  sleep "$delay"
  kill -9 "$kelvane"
  wait "$kelvane" 2>/dev/null || true
  kelvane=""
  note "killed ${delay} s after the click: left $(pixel 300 400), right $(pixel 2560 400)"
  start_kelvane
  ask --restore-wallpaper
  wait_for 10 "the previous background after a kill ${delay} s into Apply" shows "$plain"
  stop_process "$kelvane"
  kelvane=""
done
note "passed (screenshot $KELVANE_SESSION_DIR/foreign.png)"
