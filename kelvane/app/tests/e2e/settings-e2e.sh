#!/usr/bin/env bash
# The settings window as a person uses it: launched by the user it shows, centred, 520 × 641;
# its buttons bring and stop the weather, its checkboxes, fields and shortcut buttons store
# what they say, "Start at login" writes and removes the autostart entry (and a failure to do
# so leaves the window at its size), About opens, Escape, Ctrl+W and closing keep it for the
# next launch, a language change ends a recording and retitles the preview, and it reads
# German when German is chosen.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
source "$here/overlay-lib.sh"

settings_file="$XDG_CONFIG_HOME/kelvane/defaults.json"
mkdir -p "$(dirname "$settings_file")"
echo '{"kelvaneLanguage": "en"}' >"$settings_file"
"$(kelvane_executable)" >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT

settings_window() { kelvane_settings_window "$kelvane"; }
wait_for 10 "the settings window" settings_window
window="$(settings_window)"
read -r wx wy _ _ <<<"$(window_geometry "$window")"
note "settings window $window at $wx,$wy"
if [ $((wx + 260)) -lt 900 ] || [ $((wx + 260)) -gt 1020 ]; then
  fail "the window is not centred on the monitor"
fi

# click X Y : a click at a point of the window's content (the form's frames).
click() {
  xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
}
stored() { grep -q "\"$1\": *$2" "$settings_file" 2>/dev/null; }

screenshot "$KELVANE_SESSION_DIR/settings-en.png"
click 75 106 # Snow
weather() { [ "$(weather_points 0 1920 1080)" -gt 0 ]; }
wait_for 20 "weather after Snow" weather
click 332 106 # Stop
calm() { [ "$(weather_points 0 1920 1080)" -eq 0 ]; }
wait_for 10 "no weather after Stop" calm

click 205 106 # Snow clouds
wait_for 20 "clouds after Snow clouds" weather
click 332 106 # Stop
wait_for 10 "no weather after Stop" calm

click 30 457 # Winter walk with dog
wait_for 5 "the walk switch stored" stored kelvaneWalkEnabled true
click 30 485 # Reindeer sled
wait_for 5 "the sled switch stored" stored kelvaneSledEnabled true
click 30 518 # Start at login
autostart="$XDG_CONFIG_HOME/autostart/local.kelvane.login.desktop"
wait_for 5 "the autostart entry" test -f "$autostart"
click 30 518
wait_for 5 "the autostart entry removed" test ! -f "$autostart"

# A failing change (a file where the autostart folder belongs) is reported in the status
# line, whole in the log, and the window keeps its size.
rm -rf "$XDG_CONFIG_HOME/autostart"
touch "$XDG_CONFIG_HOME/autostart"
click 30 518 # Start at login
logged() { grep -qF "$1" "$KELVANE_SESSION_DIR/kelvane.log"; }
wait_for 5 "the login failure reported" logged "Could not change the login setting: "
sleep 0.5
settings_window >/dev/null || fail "the window is no longer 520 × 641 with a long status"
rm "$XDG_CONFIG_HOME/autostart"

# The "automatic" shortcut button, then the new combination: X reports ctrl and alt as
# presses of their own first, which the recording passes over.
click 215 583
sleep 0.5
xdotool key ctrl+alt+e
wait_for 5 "the recorded shortcut stored" grep -q '"shortcut.automatic"' "$settings_file"
logged "Shortcut ⌃⌥E saved." || fail "the recording did not end with ⌃⌥E"
! logged "Combine the key" || fail "a modifier press was refused while recording"

click 425 458 # About & license …
about() { xdotool search --onlyvisible --name '^Kelvane [0-9.]+$' 2>/dev/null | grep -q .; }
wait_for 10 "the About alert" about
about_window="$(xdotool search --onlyvisible --name '^Kelvane [0-9.]+$' | head -n 1)"
xprop -id "$about_window" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$window")\$" ||
  fail "the About alert is not kept above the settings window: $(xprop -id "$about_window" WM_TRANSIENT_FOR)"
xdotool key Escape
wait_for 5 "the About alert to close" sh -c "! xdotool search --onlyvisible --name '^Kelvane [0-9.]+\$'"
xdotool windowactivate --sync "$window" 2>/dev/null || true
click 234 313 # Duration minimum
xdotool key ctrl+a type 3
xdotool key Tab
wait_for 5 "the duration clamped to 5 s and stored" stored durationMin 5

closed() { ! settings_window >/dev/null; }
# Escape, Ctrl+W and the window manager's close button all only hide it.
for keys in Escape ctrl+w alt+F4; do
  xdotool windowactivate --sync "$(settings_window)" 2>/dev/null || true
  xdotool key "$keys"
  wait_for 5 "the window to close with $keys" closed
  kill -0 "$kelvane" || fail "closing the settings window ended Kelvane"
  "$(kelvane_executable)" >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1
  wait_for 10 "the settings window again after a second launch" settings_window
done
read -r wx wy _ _ <<<"$(window_geometry "$(settings_window)")"

# A language change while a shortcut is being recorded ends the recording (the hot keys work
# again at once) and retitles the preview window.
click 436 385 # Saver preview
preview_titled() { xdotool search --onlyvisible --pid "$kelvane" --name "^$1\$" >/dev/null 2>&1; }
wait_for 10 "the preview window" preview_titled "Winter screen saver – Preview"
xdotool windowactivate --sync "$(settings_window)" 2>/dev/null || true
click 215 583 # the "automatic" shortcut button: recording
sleep 0.5
click 434 34 # the language pop-up: Deutsch is the entry above English
sleep 0.5
xdotool key Up Return
wait_for 10 "the German confirmation" logged "Sprache: Deutsch."
wait_for 10 "the preview retitled" preview_titled "Winter-Bildschirmschoner – Vorschau"
wait_for 10 "the German settings window" settings_window
xdotool key ctrl+alt+e
wait_for 5 "the automatic mode switched by the hot key" stored automatic true
logged "Kurzbefehl ⌃⌥E gespeichert." && fail "the recording went on after the language change"

stop_process "$kelvane"
sed -i 's/"kelvaneLanguage": *"en"/"kelvaneLanguage": "de"/' "$settings_file"
stored kelvaneLanguage '"de"' || fail "the language could not be switched in $settings_file"
"$(kelvane_executable)" >"$KELVANE_SESSION_DIR/kelvane-de.log" 2>&1 &
kelvane=$!
wait_for 10 "the German settings window" settings_window
sleep 1
screenshot "$KELVANE_SESSION_DIR/settings-de.png"
note "passed (screenshots settings-en.png and settings-de.png)"
