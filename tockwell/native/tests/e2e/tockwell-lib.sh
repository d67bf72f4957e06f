# shellcheck shell=bash disable=SC2034 # the variables are for the tests that source it
# Helpers for Tockwell's end-to-end tests (source after tests/session/desktop-lib.sh).

TOCKWELL_BUNDLE="$KELVANE_BUNDLE_DIR/Contents/Helpers/Tockwell.app"
TOCKWELL="$TOCKWELL_BUNDLE/Contents/bin/Tockwell"
CONTROL_SEND="$KELVANE_BUILD_DIR/bin/tockwell-control-send"
FIRST_SOCKET="$XDG_RUNTIME_DIR/tockwell-control.sock"
SECOND_SOCKET="$XDG_RUNTIME_DIR/kelvane-tockwell.sock"
BACKGROUND="53 80 110"

# copy_bundle FOLDER: a copy of Tockwell's bundle there, to change its page; prints the
# program's path inside it.
copy_bundle() {
  rm -rf "$1"
  mkdir -p "$1/Contents/bin"
  cp "$TOCKWELL_BUNDLE/Contents/Info.json" "$1/Contents/"
  cp -r "$TOCKWELL_BUNDLE/Contents/Resources" "$1/Contents/"
  cp "$TOCKWELL" "$1/Contents/bin/"
  echo "$1/Contents/bin/Tockwell"
}

# bundle_with_page_script SCRIPT: a copy of the bundle whose real page loads SCRIPT after
# its own scripts, to set the page up the way a person would have; prints the program.
bundle_with_page_script() {
  local bundle program
  bundle="$KELVANE_SESSION_DIR/Tockwell-$(basename "$1" .js).app"
  program=$(copy_bundle "$bundle")
  cp "$1" "$bundle/Contents/Resources/page/e2e-fixture.js"
  sed -i 's|</body>|<script src="e2e-fixture.js"></script></body>|' \
    "$bundle/Contents/Resources/page/index.html"
  echo "$program"
}

# The visible window labelled "main" of a process.
main_window_of() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if [ "$(window_property "$window" WM_WINDOW_ROLE)" = '"main"' ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# start_tockwell [BINARY] [ARGUMENTS...]: sets TOCKWELL_PID and TOCKWELL_WINDOW.
# shellcheck disable=SC2120 # the tests that source this file pass its arguments
start_tockwell() {
  local binary="${1:-$TOCKWELL}"
  shift || true
  "$binary" "$@" >>"$KELVANE_SESSION_DIR/tockwell.log" 2>&1 &
  TOCKWELL_PID=$!
  wait_for 30 "Tockwell's window" main_window_of "$TOCKWELL_PID"
  TOCKWELL_WINDOW=$(main_window_of "$TOCKWELL_PID")
}

stop_tockwell() {
  stop_process "$TOCKWELL_PID"
}

is_viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_hidden() {
  ! is_viewable "$1"
}

is_active() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$(( $1 ))" ]
}

has_state() {
  window_property "$1" _NET_WM_STATE | grep -q "$2"
}

is_minimized() {
  has_state "$1" _NET_WM_STATE_HIDDEN
}

is_in_taskbar() {
  ! has_state "$1" _NET_WM_STATE_SKIP_TASKBAR
}

process_ended() {
  ! kill -0 "$1" 2>/dev/null
}

# The pixel at a point inside the window (x y relative to its top-left corner).
window_pixel() {
  local geometry
  read -r -a geometry <<<"$(window_geometry "$TOCKWELL_WINDOW")"
  pixel $((geometry[0] + $2)) $((geometry[1] + $3))
}

pixel_differs_from() {
  [ "$(window_pixel "$TOCKWELL_WINDOW" "$1" "$2")" != "$3" ]
}

pixel_is() {
  [ "$(window_pixel "$TOCKWELL_WINDOW" "$1" "$2")" = "$3" ]
}

# The ringing view's blue Stop button (it shakes a little, so only its colour counts; lines
# that say it rings late or silently move it down).
ringing_shown() {
  local y red green blue
  for y in 425 455 485; do
    read -r red green blue <<<"$(window_pixel "$TOCKWELL_WINDOW" 470 "$y")"
    if [ "$blue" -gt 170 ] && [ "$red" -lt 80 ] && [ "$green" -gt 100 ]; then
      return 0
    fi
  done
  return 1
}
ringing_closed() { ! ringing_shown; }

# The labels of the application menu that Tockwell exports on the session bus.
exported_menu() {
  gdbus call --session --dest local.chronelle.clock \
    --object-path /local/chronelle/clock/menus/menubar \
    --method org.gtk.Menus.Start "[0,1,2,3,4,5,6,7,8,9]"
}

menu_shows() {
  exported_menu | grep -q "$1"
}
