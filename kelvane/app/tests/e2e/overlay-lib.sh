# shellcheck shell=bash
# Helpers for Kelvane's end-to-end tests (source after tests/session/desktop-lib.sh).

kelvane_executable() {
  echo "$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
}

# Every overlay window of a Kelvane process, shown or not: its UTILITY windows, as hex ids.
kelvane_all_overlays() {
  local pid="$1" window
  for window in $(xdotool search --pid "$pid" --name '^Kelvane$' 2>/dev/null); do
    window=$(printf '0x%x' "$window")
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q UTILITY; then
      echo "$window"
    fi
  done
}

# The overlays that are on screen.
kelvane_overlays() {
  local window
  for window in $(kelvane_all_overlays "$1"); do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$window"
    fi
  done
}

kelvane_overlay_count() {
  kelvane_overlays "$1" | wc -l
}

# Succeeds when the process shows exactly COUNT overlays.
has_overlay_count() {
  [ "$(kelvane_overlay_count "$1")" -eq "$2" ]
}

# "x y width height" of every overlay, sorted, one per line.
kelvane_overlay_geometries() {
  local window
  for window in $(kelvane_overlays "$1"); do
    window_geometry "$window"
  done | sort -n
}
