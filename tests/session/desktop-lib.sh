# shellcheck shell=bash
# Helpers for end-to-end tests that run inside virtual-desktop.sh. Source this file:
#   source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# Every helper reports failures on standard error; `fail` ends the test.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

note() {
  echo "test: $*" >&2
}

# expect_equal ACTUAL EXPECTED WHAT
expect_equal() {
  [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"
}

# wait_for SECONDS WHAT COMMAND... : runs COMMAND until it succeeds, every
# WAIT_FOR_STEP seconds (a tenth by default).
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out after ${seconds}s waiting for $what"
    sleep "${WAIT_FOR_STEP:-0.1}"
  done
}

# Ends the process group a desktop's command ran in, and whatever it left behind there.
stop_command_group() {
  [ -n "$1" ] || return 0
  kill -TERM -- "-$1" 2>/dev/null || true
  sleep 0.2
  kill -KILL -- "-$1" 2>/dev/null || true
}

# Ends a process started by the test and waits for it; quiet when it is already gone.
stop_process() {
  local pid="$1"
  kill -TERM "$pid" 2>/dev/null || return 0
  local _
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The top-level windows the X server has (children of the root), as hex ids.
top_level_windows() {
  xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'
}

# Windows whose _NET_WM_PID is the given process, mapped or not.
windows_of_process() {
  local pid="$1" window
  for window in $(top_level_windows); do
    if xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
      echo "$window"
    fi
  done
}

# Only the mapped (viewable) ones among the given windows.
viewable_windows() {
  local window
  for window in "$@"; do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$window"
    fi
  done
}

# "x y width height" of a window in root coordinates (top-left origin).
window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 }
    /^ +Width:/ { w = $2 }
    /^ +Height:/ { h = $2 }
    END { print x, y, w, h }'
}

# The value of one property, as xprop prints it after "=" (empty when absent).
window_property() {
  xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= //p'
}

# The icons a window carries for taskbars (_NET_WM_ICON) that have a visible pixel, as
# "WIDTHxHEIGHT" words on one line.
window_icon_sizes() {
  xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^[^=]*= //p' | tr -d ' ' |
    tr ',' '\n' | awk '
      state == 0 { width = $1; state = 1; next }
      state == 1 { height = $1; left = width * height; visible = 0; state = left > 0 ? 2 : 0; next }
      {
        if ($1 >= 16777216) visible++ # an alpha above zero
        if (--left == 0) {
          if (visible > 0) sizes = sizes (sizes == "" ? "" : " ") width "x" height
          state = 0
        }
      }
      END { print sizes }'
}

window_depth() {
  "$KELVANE_TOOLS_DIR/kelvane-xquery" depth "$1"
}

# Number of rectangles in the window's input shape (0 = clicks pass through).
input_shape_rectangles() {
  "$KELVANE_TOOLS_DIR/kelvane-xquery" input-shape "$1" | head -1
}

has_selection_owner() {
  "$KELVANE_TOOLS_DIR/kelvane-xquery" selection-owner "$1" >/dev/null
}

# screenshot FILE [x y width height]
screenshot() {
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" "$@"
}

# pixel X Y : prints "r g b" of what the screen shows there.
pixel() {
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "$1" "$2"
}

# plug_monitor OUTPUT MODE RIGHT_OF : e.g. plug_monitor DUMMY2 1600x900_60 DUMMY1
# (the virtual desktop defines 1920x1080_60, 1280x1024_60 and 1600x900_60).
plug_monitor() {
  xrandr --output "$1" --mode "$2" --right-of "$3" && xrandr >/dev/null
}

unplug_monitor() {
  xrandr --output "$1" --off && xrandr >/dev/null
}

monitor_count() {
  xrandr --listmonitors | awk 'NR == 1 { print $2 }'
}

# On the sway desktop (virtual-desktop.sh run --sway): the outputs sway has, by name.
sway_outputs() {
  swaymsg -t get_outputs | grep -o '"name": "[^"]*"' | cut -d'"' -f4
}

has_sway_output_count() {
  [ "$(sway_outputs | wc -l)" -eq "$1" ]
}

# wayland_screenshot FILE [OUTPUT] : what sway shows (all outputs, or that one), as PNG.
wayland_screenshot() {
  if [ $# -gt 1 ]; then grim -o "$2" "$1"; else grim "$1"; fi
}
