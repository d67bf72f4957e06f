#!/usr/bin/env bash
# The settings window's controls carry their names for assistive technologies: read back
# through AT-SPI, with an accessibility bus of this test's own. The status line and the dock
# status are named as such, and a retitled button is named by its new title.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$KELVANE_SESSION_DIR/at-spi.log" 2>&1 &
bus=$!
kelvane=""
trap '[ -z "$kelvane" ] || stop_process "$kelvane"; stop_process "$bus"' EXIT
sleep 1
mkdir -p "$XDG_CONFIG_HOME/kelvane"
echo '{"kelvaneLanguage": "en"}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"
env -u NO_AT_BRIDGE "$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane" >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
names="$KELVANE_SESSION_DIR/accessible-names.txt"
env -u NO_AT_BRIDGE /usr/bin/python3 "$here/accessible-names.py" "$kelvane" >"$names" ||
  fail "no settings window through AT-SPI (see $names)"
while IFS= read -r expected; do
  grep -qxF "$expected" "$names" || fail "no control \"$expected\" (see $names)"
done <<'NAMES'
combo box	Language
check box	Automatic winter weather (⌃⌥W)
push button	Snow
push button	Snow clouds
push button	Stop
slider	Cloud coverage
slider	Cloud density
slider	Snow intensity
slider	Wind strength
check box	Keep snow between showers
text	Duration in seconds, Minimum
text	Duration in seconds, Maximum
text	Pause in seconds, Minimum
text	Pause in seconds, Maximum
push button	Apply wallpaper
push button	Restore wallpaper
push button	Saver preview
push button	Screen saver settings …
check box	Winter walk with dog
check box	Reindeer sled
check box	Clock in screen saver
push button	About & license …
check box	Start at login
push button	Automatic: ⌃⌥W
push button	On/off: ⌃⌥⇧W
status bar	Status line
status bar	Dock status
NAMES

source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/overlay-lib.sh"
wait_for_settings_window "$kelvane"
read -r wx wy _ _ <<<"$(window_geometry "$settings_window")"
xdotool mousemove $((wx + 215)) $((wy + 583)) click 1 # the "automatic" shortcut: recording
sleep 1
env -u NO_AT_BRIDGE /usr/bin/python3 "$here/accessible-names.py" "$kelvane" >"$names" ||
  fail "no settings window through AT-SPI (see $names)"
grep -qxF "$(printf 'push button\tPress keys …')" "$names" ||
  fail "the recording button is not named by its new title (see $names)"
note "passed: $(wc -l <"$names") controls named"
