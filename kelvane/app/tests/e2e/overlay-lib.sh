# shellcheck shell=bash
# Helpers for Kelvane's end-to-end tests (source after tests/session/desktop-lib.sh).

kelvane_executable() {
  echo "$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
}

# Every overlay window of a Kelvane process, shown or not: its desktop-type windows, as hex ids.
kelvane_all_overlays() {
  local pid="$1" window
  for window in $(xdotool search --pid "$pid" --name '^Kelvane$' 2>/dev/null); do
    window=$(printf '0x%x' "$window")
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DESKTOP; then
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

# Succeeds when the overlays on screen are exactly GEOMETRIES (lines of "x y width height").
has_overlay_geometries() {
  [ "$(kelvane_overlay_geometries "$1")" = "$2" ]
}

# The virtual desktop's background colour, as `pixel` prints it.
desktop_background="53 80 110"

# weather_grid X0 WIDTH HEIGHT : a 40-point grid over the upper left of one monitor (where
# the clouds enter), as "x y" words.
weather_grid() {
  local x0="$1" width="$2" height="$3" column row
  for column in $(seq 0 7); do
    for row in $(seq 0 4); do
      echo "$((x0 + width * (column + 1) / 60)) $((height * (row + 1) / 20))"
    done
  done
}

# weather_points X0 WIDTH HEIGHT : how many points of the weather grid show something other
# than the desktop's colour.
weather_points() {
  # shellcheck disable=SC2046 # the grid's words are the points
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel $(weather_grid "$@") | grep -vcx "$desktop_background" || true
}

# weather_points_in PICTURE X0 WIDTH HEIGHT : the same, in a screenshot taken on Wayland.
weather_points_in() {
  local picture="$1"
  shift
  # shellcheck disable=SC2046 # the grid's words are the points
  "$KELVANE_TOOLS_DIR/kelvane-png-pixels" "$picture" $(weather_grid "$@") | grep -vcx "$desktop_background" || true
}

# weather_changes X0 WIDTH HEIGHT BEFORE AFTER : how many points of that grid differ between
# two screenshots (PNG files), for desktops whose pictures are not a plain colour.
weather_changes() {
  # shellcheck disable=SC2046 # the grid's words are the points
  diff <("$KELVANE_TOOLS_DIR/kelvane-screenshot" --from "$4" --pixel $(weather_grid "$1" "$2" "$3")) \
    <("$KELVANE_TOOLS_DIR/kelvane-screenshot" --from "$5" --pixel $(weather_grid "$1" "$2" "$3")) | grep -c '^>' || true
}

# The settings window: the process's viewable "Kelvane" window of 520 × 641 (the overlays
# share the title but cover a monitor).
kelvane_settings_window() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1" --name '^Kelvane$' 2>/dev/null); do
    if [ "$(window_geometry "$window" | cut -d' ' -f3-)" = "520 641" ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# wait_for_settings_window PID : waits up to 10 s for the process's settings window and
# leaves its id in settings_window. It is looked up once: a second look can miss a window
# that is being mapped, and xwininfo given no id waits for a click.
# shellcheck disable=SC2034 # settings_window is read by the tests that source this file
settings_window_found() { settings_window="$(kelvane_settings_window "$1")"; }
# shellcheck disable=SC2034
wait_for_settings_window() {
  settings_window=""
  wait_for 10 "the settings window" settings_window_found "$1"
}
