#!/usr/bin/env bash
# Kelvane's windows in their order on GNOME Shell (Wayland, Kelvane through XWayland), run by
# tests/session/gnome-desktop.sh: the weather below the cards, the cards below every ordinary
# window (window-order-lib.sh). The shell shoots the screen, keys and clicks go through its
# remote-desktop interface, and Kelvane runs as the desktop's user.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

read -ra kelvane_runner <<<"setpriv $KELVANE_DESKTOP_USER"
desktop_owner="$(stat -c %u:%g "$HOME")"
# The desktop's user may not reach the build or the sources (a root-only checkout): what it
# runs is copied into its home.
cp -r "$KELVANE_BUNDLE_DIR" "$HOME/Kelvane.app"
export KELVANE_BUNDLE_DIR="$HOME/Kelvane.app"
remote_input="$HOME/gnome-remote-input.py"
monitors="$HOME/gnome-monitors.py"
cp "$KELVANE_SOURCE_DIR/tests/session/tools/gnome-remote-input.py" "$remote_input"
cp "$KELVANE_SOURCE_DIR/tests/session/tools/gnome-monitors.py" "$monitors"
chown -R "$desktop_owner" "$HOME"
capture_screen() {
  local shot="$XDG_RUNTIME_DIR/screen.png"
  "${kelvane_runner[@]}" gnome-screenshot -f "$shot"
  mv "$shot" "$1"
}
click_at() { "${kelvane_runner[@]}" "$remote_input" click "$1" "$2" "${3:-1}"; }
press_key() { "${kelvane_runner[@]}" "$remote_input" key "$1"; }
# The shell names its virtual monitors Meta-0, Meta-1.
unplug_right_monitor() { "${kelvane_runner[@]}" "$monitors" off Meta-1; }
plug_right_monitor() { "${kelvane_runner[@]}" "$monitors" on; }

# shellcheck source=window-order-lib.sh
source "$here/window-order-lib.sh"

# The points of the screen, one on each monitor, that show the shell's wallpaper.
wallpaper_pixels() {
  local shot="$order_shots/wallpaper.png"
  capture_screen "$shot"
  "$KELVANE_TOOLS_DIR/kelvane-png-pixels" "$shot" 960 540 2560 512
}
# Both monitors show the new wallpaper: where the shell paints none, its screenshot is
# transparent, and Kelvane's overlay would be seen over nothing.
new_wallpaper_on_both_monitors() {
  local now
  mapfile -t now < <(wallpaper_pixels)
  [[ ${#now[@]} -eq 2 && ${now[*]} != *none* && ${now[0]} != "${before[0]}" &&
    ${now[1]} != "${before[1]}" ]]
}

# The shell starts in its overview, and the pointer's trip through the top left corner would
# open it again; it shows Kelvane's own wallpaper, which the travellers cross. The wallpaper
# is changed once the overview has closed: changed while the shell opens, the shell at times
# paints no wallpaper at all on the right monitor.
"${kelvane_runner[@]}" gsettings set org.gnome.desktop.interface enable-hot-corners false
press_key Escape
sleep 2
mapfile -t before < <(wallpaper_pixels)
"${kelvane_runner[@]}" gsettings set org.gnome.desktop.background picture-uri \
  "file://$KELVANE_BUNDLE_DIR/Contents/Resources/Kelvane-Mac-16x9.png"
wait_for 10 "the new wallpaper on both monitors" new_wallpaper_on_both_monitors
check_window_order
note "passed"
