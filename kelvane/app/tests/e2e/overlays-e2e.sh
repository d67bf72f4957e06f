#!/usr/bin/env bash
# Kelvane in a two-monitor desktop: one transparent, click-through overlay per monitor with
# the window properties that keep it below everything and out of taskbar and pager, shown
# once a shower begins; a third monitor plugged in adds one overlay, unplugging removes it;
# no settings window when started by the login launcher.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

"$(kelvane_executable)" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT

# One overlay per monitor from the start, kept off the screen while nothing needs it.
has_overlay_windows() { [ "$(kelvane_all_overlays "$kelvane" | wc -l)" -eq 2 ]; }
wait_for 10 "two overlay windows" has_overlay_windows
sleep 1
expect_equal "$(kelvane_overlay_count "$kelvane")" 0 "overlays on screen before any weather"

# Nothing of Kelvane's is on screen but its tray icon (embedded in the panel): no settings
# window after a login launch. (A second launch, below, brings the settings forward.)
for window in $(xdotool search --onlyvisible --pid "$kelvane" 2>/dev/null); do
  window=$(printf '0x%x' "$window")
  xprop -id "$window" _XEMBED_INFO 2>/dev/null | grep -q "=" && continue
  fail "an unexpected window is on screen: $window $(window_geometry "$window")"
done

# A second launch hands its shower to the running Kelvane and ends.
"$(kelvane_executable)" --shower >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 ||
  fail "the second launch failed"
wait_for 10 "two overlays on screen" has_overlay_count "$kelvane" 2
note "overlays: $(kelvane_overlays "$kelvane" | tr '\n' ' ')"

# Each covers its monitor but for the bottom row (a monitor-sized undecorated window would
# count as fullscreen and rise above the panel).
expect_equal "$(kelvane_overlay_geometries "$kelvane" | tr '\n' ';')" \
  "0 0 1920 1079;1920 0 1280 1023;" "overlay geometries"

# Kelvane's windows carry its desktop entry's StartupWMClass, whatever started it.
entry="$KELVANE_SOURCE_DIR/kelvane/app/install/local.kelvane.app.desktop.in"
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
for window in $(kelvane_overlays "$kelvane"); do
  expect_equal "$(window_depth "$window")" 32 "depth of $window"
  expect_equal "$(window_property "$window" WM_CLASS)" "\"Kelvane\", \"$class\"" "class of $window"
  expect_equal "$(input_shape_rectangles "$window" | head -n 1)" 0 "input shape of $window"
  state="$(window_property "$window" _NET_WM_STATE)"
  for wanted in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    [[ "$state" == *"$wanted"* ]] || fail "$window lacks $wanted: $state"
  done
  xprop -id "$window" WM_HINTS | grep -q "accepts input or input focus: False" ||
    fail "$window would take the keyboard focus"
  # Sticky: window managers say so with the state or with the desktop "all" (0xFFFFFFFF).
  desktop="$(window_property "$window" _NET_WM_DESKTOP)"
  [[ "$state" == *_NET_WM_STATE_STICKY* || "$desktop" == *4294967295* ]] ||
    fail "$window is not on all workspaces: $state / $desktop"
done

# A click on the desktop through the overlay reaches the window below it: the pointer's
# window is the root (or the window manager's desktop), never an overlay.
overlays="$(kelvane_overlays "$kelvane")"
xdotool mousemove 700 400
eval "$(xdotool getmouselocation --shell)"
# shellcheck disable=SC2153 # WINDOW comes from xdotool's --shell output
under=$(printf '0x%x' "$WINDOW")
! grep -qx "$under" <<<"$overlays" || fail "the pointer hits overlay $under"
# A right click there opens the window manager's desktop menu, which it only does for clicks
# on the desktop itself.
viewable_count() {
  local windows
  mapfile -t windows < <(top_level_windows)
  viewable_windows "${windows[@]}" | wc -l
}
viewable_before="$(viewable_count)"
xdotool click 3
more_windows_than() { [ "$(viewable_count)" -gt "$1" ]; }
wait_for 5 "the desktop menu" more_windows_than "$viewable_before"
xdotool key Escape

plug_monitor DUMMY2 1600x900_60 DUMMY1
wait_for 10 "a third overlay" has_overlay_count "$kelvane" 3
geometries="$(kelvane_overlay_geometries "$kelvane")"
grep -qx "3200 0 1600 899" <<<"$geometries" ||
  fail "no overlay covers the new monitor: $(kelvane_overlay_geometries "$kelvane" | tr '\n' ';')"

unplug_monitor DUMMY2
wait_for 10 "two overlays again" has_overlay_count "$kelvane" 2
expect_equal "$(kelvane_overlay_geometries "$kelvane" | tr '\n' ';')" \
  "0 0 1920 1079;1920 0 1280 1023;" "overlay geometries after unplugging"
# The unplugged monitor's overlay is gone, not just hidden.
expect_equal "$(kelvane_all_overlays "$kelvane" | wc -l)" 2 "overlay windows after unplugging"

kill -0 "$kelvane" || fail "Kelvane ended early"
note "passed"
