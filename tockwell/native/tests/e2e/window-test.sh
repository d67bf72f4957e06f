#!/usr/bin/env bash
# Tockwell's window: labelled "main", 700 × 650, frameless, fixed size, transparent, visible
# and focused, with the launcher's clock as its icon, showing the page; the page's clock drags it and its power button closes it.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
trap 'stop_tockwell' EXIT

start_tockwell
window=$TOCKWELL_WINDOW
read -r x y width height <<<"$(window_geometry "$window")"
expect_equal "$width x $height" "700 x 650" "window size"
expect_equal "$(window_property "$window" _NET_WM_NAME)" '"Tockwell"' "title"
# Docks group the window with its launcher by the desktop entry's StartupWMClass.
entry="$KELVANE_SOURCE_DIR/tockwell/native/install/local.chronelle.clock.desktop.in"
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
expect_equal "$(window_property "$window" WM_CLASS)" "\"$class\", \"$class\"" "window class"
expect_equal "$(window_depth "$window")" 32 "depth of a transparent window"
# Taskbars show the clock, from the bundle's picture here since the build installs no
# icons (GTK's generic icon would be one of 48 pixels).
expect_equal "$(window_icon_sizes "$window")" "16x16 24x24 32x32 48x48 64x64 128x128" "window icons"
# Motif hints with the decorations flag set and no decorations.
expect_equal "$(window_property "$window" _MOTIF_WM_HINTS)" "0x2, 0x0, 0x0, 0x0, 0x0" "frame"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 700 by 650" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "maximum size: 700 by 650" <<<"$hints" || fail "no fixed maximum size: $hints"
wait_for 5 "focus" is_active "$window"
is_in_taskbar "$window" || fail "a normal launch should have a taskbar entry"

# The page paints its clock inside; its rounded corner shows the desktop through.
wait_for 30 "the page to paint" pixel_differs_from 350 200 "$BACKGROUND"
wait_for 10 "the corner to stay transparent" pixel_is 1 1 "$BACKGROUND"
# The page's settings persist under the application's data folder.
stored() {
  find "$XDG_DATA_HOME/local.chronelle.clock/website-data" -path '*localstorage*' -type f | grep -q .
}
wait_for 15 "local storage on disk" stored
screenshot "$KELVANE_SESSION_DIR/tockwell-window.png" "$x" "$y" 700 650
note "screenshot in $KELVANE_SESSION_DIR/tockwell-window.png"

# Pressing on the clock and moving drags the window along.
xdotool mousemove $((x + 350)) $((y + 210)) mousedown 1
sleep 0.3
xdotool mousemove $((x + 450)) $((y + 260))
sleep 0.3
xdotool mousemove $((x + 550)) $((y + 310)) mouseup 1
moved() {
  read -r new_x new_y _ <<<"$(window_geometry "$window")"
  [ "$new_x" -eq $((x + 200)) ] && [ "$new_y" -eq $((y + 100)) ]
}
wait_for 5 "the window to follow the drag" moved

# The power button at the foot of the page asks the shell to close the window.
xdotool mousemove $((x + 200 + 588)) $((y + 100 + 588)) click 1
wait_for 5 "the page's power button to end the application" process_ended "$TOCKWELL_PID"
note "passed"
