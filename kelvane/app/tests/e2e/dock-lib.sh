# shellcheck shell=bash
# Helpers for the Dock snow tests (source after overlay-lib.sh).

# Kelvane's settings for a short, dense shower: dock_snow_settings RETAIN (true or false).
dock_snow_settings() {
  mkdir -p "$XDG_CONFIG_HOME/kelvane"
  cat >"$XDG_CONFIG_HOME/kelvane/defaults.json" <<JSON
{"durationMin": 20, "durationMax": 20, "extent": 100, "density": 100, "intensity": 100,
 "wind": 100, "retain": $1}
JSON
}

# The Dock snow windows that are on screen, as hex ids.
dock_snow_windows() {
  local window
  for window in $(xdotool search --name '^Kelvane Dock Snow$' 2>/dev/null); do
    window=$(printf '0x%x' "$window")
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$window"
    fi
  done
}

has_dock_snow_window_count() {
  [ "$(dock_snow_windows | wc -l)" -eq "$1" ]
}

# The Dock snow window whose left edge is X (they reach 4 points past the dock's left end).
dock_snow_window_at() {
  local window
  for window in $(dock_snow_windows); do
    if [ "$(window_geometry "$window" | cut -d' ' -f1)" -eq "$1" ]; then
      echo "$window"
    fi
  done
}

# The window among the root's children that holds WINDOW (its window manager frame, or itself).
top_level_of() {
  local window="$1" parent
  while :; do
    parent=$(xwininfo -id "$window" -tree | awk '/Parent window id:/ { print $4 }')
    if xwininfo -id "$parent" | grep -q '(the root window)'; then
      echo "$window"
      return
    fi
    window="$parent"
  done
}

# Succeeds when SNOW lies directly above the top-level that holds DOCK in the stacking order.
stacked_just_above() {
  local snow dock
  snow=$(printf '0x%x' "$1")
  dock=$(printf '0x%x' "$(top_level_of "$2")")
  # xwininfo lists the root's children from the top of the stack down.
  xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }' |
    grep -A1 -x "$snow" | tail -1 | grep -qx "$dock"
}

# snow_points X Y WIDTH HEIGHT : how many points of a 3-point grid over the area show snow
# (light and bluish white, unlike the panel, the dock and the desktop behind them).
snow_points() {
  local x0="$1" y0="$2" width="$3" height="$4" points=() x y
  for ((y = y0; y < y0 + height; y += 3)); do
    for ((x = x0; x < x0 + width; x += 3)); do
      points+=("$x" "$y")
    done
  done
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${points[@]}" |
    awk '$1 > 150 && $2 > 170 && $3 > 200 { count++ } END { print count + 0 }'
}
