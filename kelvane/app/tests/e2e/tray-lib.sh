# shellcheck shell=bash disable=SC2154 # kelvane_pid is the sourcing test's
# Helpers for reaching Kelvane through its tray icon (source after tests/session/desktop-lib.sh;
# they read the running Kelvane's process id from $kelvane_pid).

# Kelvane's viewable icon window in the panel's tray.
tray_icon() {
  local window
  for window in $(xdotool search --classname '^local\.kelvane\.app$' 2>/dev/null); do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# The open popup menu of Kelvane: a viewable window of its process, smaller than a screen.
open_menu() {
  local window x y w h
  for window in $(windows_of_process "$kelvane_pid"); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    read -r x y w h < <(window_geometry "$window")
    if [ "$h" -gt 150 ] && [ "$h" -lt 600 ] && [ "$w" -lt 600 ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

no_menu_open() { ! open_menu >/dev/null; }

# Clicks the tray icon and waits for its menu.
open_tray_menu() {
  local icon x y w h
  icon="$(tray_icon)" || fail "the tray icon is gone"
  read -r x y w h < <(window_geometry "$icon")
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  wait_for 5 "the tray menu to open" open_menu
}

close_tray_menu() {
  xdotool key Escape
  wait_for 5 "the tray menu to close" no_menu_open
}
