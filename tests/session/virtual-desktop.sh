#!/usr/bin/env bash
# A private desktop for end-to-end tests and for running Kelvane without a display:
# an X server with two monitors side by side, a session bus, a window manager, a
# compositor and a bottom panel with a tray (optionally a dock as well, or instead). It runs
# one command inside, then stops exactly what it started, whatever the command's outcome.
#
#   virtual-desktop.sh run [--dock] [--no-panel] [--no-compositor] [--single-monitor]
#                          [--window-manager openbox|xfwm4|kwin] [--keep] -- COMMAND...
#   virtual-desktop.sh run --sway [--single-monitor] [--keep] -- COMMAND...
#
# The window manager is openbox with picom as compositor unless chosen otherwise; xfwm4 and
# KWin composite by themselves. With --sway the desktop is instead a headless sway (a Wayland
# compositor with a layer shell, no XWayland) with the same two outputs, run as user nobody
# since sway refuses root; the command sees WAYLAND_DISPLAY and SWAYSOCK instead of DISPLAY.
#
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS, KELVANE_SESSION_DIR (a scratch
# folder that also holds the logs of the desktop's programs), KELVANE_TOOLS_DIR (our
# screenshot and query tools) and a HOME and XDG folders of its own inside the scratch
# folder, so that nothing of the real user's files is read or changed. The exit status is
# the command's.
set -euo pipefail

session_source="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repository_root="$(cd "$session_source/../.." && pwd)"
# shellcheck source=desktop-lib.sh
source "$session_source/desktop-lib.sh"

usage() {
  echo "usage: $0 run [--sway] [--dock] [--no-panel] [--no-compositor] [--single-monitor]" \
    "[--window-manager openbox|xfwm4|kwin] [--keep] -- COMMAND..." >&2
  exit 2
}

[ "${1:-}" = run ] || usage
shift
with_dock=no
with_panel=yes
with_compositor=yes
monitor_count=2
keep_session=no
with_sway=no
window_manager=openbox
while [ $# -gt 0 ]; do
  case "$1" in
    --dock) with_dock=yes ;;
    --no-panel) with_panel=no ;;
    --no-compositor) with_compositor=no ;;
    --single-monitor) monitor_count=1 ;;
    --keep) keep_session=yes ;;
    --sway) with_sway=yes ;;
    --window-manager)
      [ $# -ge 2 ] || usage
      window_manager="$2"
      shift
      ;;
    --) shift; break ;;
    *) usage ;;
  esac
  shift
done
[ $# -gt 0 ] || usage
case "$window_manager" in
  openbox | xfwm4 | kwin) ;;
  *) usage ;;
esac

tools_dir="${KELVANE_TOOLS_DIR:-${KELVANE_BUILD_DIR:-$repository_root/build/default}/bin}"
for tool in kelvane-xquery kelvane-screenshot kelvane-root-background; do
  if [ ! -x "$tools_dir/$tool" ]; then
    echo "virtual-desktop: $tools_dir/$tool is missing; build the project first" >&2
    exit 2
  fi
done

session_dir="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-session.XXXXXX")"
started_pids=()
command_pid=""

log() { echo "virtual-desktop: $*" >&2; }

# shellcheck disable=SC2317 # runs from the EXIT trap
stop_everything() {
  local status=$?
  trap - EXIT INT TERM
  stop_command_group "$command_pid"
  if [ "$status" -ne 0 ] && [ -z "$command_pid" ] && [ -s "$session_dir/xorg.log" ]; then
    log "the desktop did not start; the X server's log ends:"
    tail -20 "$session_dir/xorg.log" >&2 || true
  fi
  local index
  for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
    stop_process "${started_pids[index]}"
  done
  if [ "$keep_session" = yes ] || { [ "$status" -ne 0 ] && [ -n "${KELVANE_KEEP_FAILED_SESSION:-}" ]; }; then
    log "kept $session_dir"
  else
    rm -rf "$session_dir"
  fi
  exit "$status"
}
trap stop_everything EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

write_xorg_config() {
  mkdir -p "$session_dir/xorg.conf.d"
  cat >"$session_dir/xorg.conf" <<'EOF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 512000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 6400 2160
  EndSubSection
EndSection
EOF
}

start_x_server() {
  write_xorg_config
  local display_file="$session_dir/display"
  : >"$display_file"
  /usr/lib/xorg/Xorg -config "$session_dir/xorg.conf" -configdir "$session_dir/xorg.conf.d" \
    -noreset -nolisten tcp -novtswitch -logfile "$session_dir/xorg.log" \
    -displayfd 3 3>"$display_file" >/dev/null 2>&1 &
  started_pids+=($!)
  wait_for 20 "the X server" test -s "$display_file"
  DISPLAY=":$(tr -d '\n' <"$display_file")"
  export DISPLAY
  wait_for 10 "the display $DISPLAY" xdpyinfo
}

# The dummy driver's outputs DUMMY0... take any mode that xrandr gives them.
define_mode() {
  local name="$1"
  shift
  xrandr --newmode "$name" "$@" 2>/dev/null || true
}

arrange_monitors() {
  define_mode 1920x1080_60 173.00 1920 2048 2248 2576 1080 1083 1088 1120 -hsync +vsync
  define_mode 1280x1024_60 109.00 1280 1368 1496 1712 1024 1027 1034 1063 -hsync +vsync
  define_mode 1600x900_60 118.25 1600 1696 1856 2112 900 903 908 934 -hsync +vsync
  local output
  for output in DUMMY0 DUMMY1 DUMMY2; do
    xrandr --addmode "$output" 1920x1080_60
    xrandr --addmode "$output" 1280x1024_60
    xrandr --addmode "$output" 1600x900_60
  done
  xrandr --output DUMMY0 --mode 1920x1080_60 --pos 0x0 --primary
  if [ "$monitor_count" -ge 2 ]; then
    xrandr --output DUMMY1 --mode 1280x1024_60 --right-of DUMMY0
  fi
  # A full query makes the server probe its outputs; clients that only read the current
  # configuration (GDK) see the new layout after that.
  xrandr >/dev/null
}

start_session_bus() {
  local address="unix:path=$session_dir/bus"
  dbus-daemon --session --nofork --nopidfile --address="$address" \
    >"$session_dir/dbus.log" 2>&1 &
  started_pids+=($!)
  wait_for 10 "the session bus" test -S "$session_dir/bus"
  export DBUS_SESSION_BUS_ADDRESS="$address"
}

start_window_manager() {
  case "$window_manager" in
    openbox) openbox --sm-disable >"$session_dir/openbox.log" 2>&1 & ;;
    xfwm4)
      local compositor=on
      [ "$with_compositor" = yes ] || compositor=off
      xfwm4 --compositor="$compositor" --sm-client-disable >"$session_dir/xfwm4.log" 2>&1 &
      ;;
    # KWin on X11 composites with OpenGL only (Mesa's software renderer here).
    kwin)
      env KWIN_COMPOSE="$([ "$with_compositor" = yes ] && echo O2 || echo N)" \
        LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb kwin_x11 \
        >"$session_dir/kwin.log" 2>&1 &
      ;;
  esac
  started_pids+=($!)
  wait_for 20 "the window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# Window managers that composite by themselves own the compositing selection once ready.
wait_for_own_compositor() {
  wait_for 20 "the window manager's compositor" \
    "$tools_dir/kelvane-xquery" selection-owner _NET_WM_CM_S0
}

start_compositor() {
  cat >"$session_dir/picom.conf" <<'EOF'
backend = "xrender";
vsync = false;
shadow = false;
fading = false;
unredir-if-possible = false;
EOF
  picom --config "$session_dir/picom.conf" >"$session_dir/picom.log" 2>&1 &
  started_pids+=($!)
  wait_for 10 "the compositor" "$tools_dir/kelvane-xquery" selection-owner _NET_WM_CM_S0
}

start_panel() {
  cat >"$session_dir/tint2rc" <<'EOF'
panel_items = TSC
panel_monitor = all
panel_position = bottom center horizontal
panel_size = 100% 36
panel_background_id = 1
panel_layer = top
strut_policy = follow_size
wm_menu = 0
background_color = #1d2a3a 95
border_width = 0
taskbar_mode = single_desktop
task_font_color = #e8eef5 100
systray_padding = 6 2 6
systray_icon_size = 24
clock_font_color = #e8eef5 100
time1_format = %H:%M
EOF
  tint2 -c "$session_dir/tint2rc" >"$session_dir/tint2.log" 2>&1 &
  started_pids+=($!)
  wait_for 10 "the panel's tray" "$tools_dir/kelvane-xquery" selection-owner _NET_SYSTEM_TRAY_S0
}

start_dock() {
  plank >"$session_dir/plank.log" 2>&1 &
  started_pids+=($!)
  wait_for 15 "the dock" xdotool search --class plank
}

prepare_home() {
  export HOME="$session_dir/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_DATA_HOME="$HOME/.local/share"
  export XDG_STATE_HOME="$HOME/.local/state"
  export XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$session_dir/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  # GTK would otherwise start an accessibility bus that outlives the session.
  export NO_AT_BRIDGE=1
  export GSETTINGS_BACKEND=memory
  unset WAYLAND_DISPLAY
}

# sway runs as nobody: its runtime folder (where its sockets go) and its configuration are
# nobody's; the test's own processes, as root, reach them anyway.
start_sway() {
  chmod 0755 "$session_dir"
  chown nobody "$XDG_RUNTIME_DIR"
  cat >"$session_dir/sway.conf" <<'EOF'
xwayland disable
output * background #35506e solid_color
output HEADLESS-1 resolution 1920x1080 position 0 0
output HEADLESS-2 resolution 1280x1024 position 1920 0
default_border none
default_floating_border none
EOF
  env -i PATH=/usr/bin:/bin HOME="$session_dir" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS="$monitor_count" \
    setpriv --reuid=65534 --regid=65534 --clear-groups sway -c "$session_dir/sway.conf" \
    >"$session_dir/sway.log" 2>&1 &
  started_pids+=($!)
  wait_for 10 "sway's sockets" compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock"
  SWAYSOCK="$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock")"
  wait_for 10 "sway's Wayland socket" compgen -G "$XDG_RUNTIME_DIR/wayland-?"
  WAYLAND_DISPLAY="$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-?" | head -1)")"
  export SWAYSOCK WAYLAND_DISPLAY
  unset DISPLAY
  wait_for 10 "sway's outputs" has_sway_output_count "$monitor_count"
}

prepare_home
if [ "$with_sway" = yes ]; then
  start_sway
  start_session_bus
  desktop="sway on $WAYLAND_DISPLAY"
else
  start_x_server
  arrange_monitors
  "$tools_dir/kelvane-root-background" 35506e
  start_session_bus
  start_window_manager
  if [ "$with_compositor" = yes ]; then
    if [ "$window_manager" = openbox ]; then start_compositor; else wait_for_own_compositor; fi
  fi
  if [ "$with_panel" = yes ]; then start_panel; fi
  if [ "$with_dock" = yes ]; then start_dock; fi
  desktop="$DISPLAY, window manager: $window_manager"
fi

export KELVANE_SESSION_DIR="$session_dir"
export KELVANE_TOOLS_DIR="$tools_dir"
log "desktop ready on $desktop ($monitor_count monitors, compositor: $with_compositor, panel: $with_panel, dock: $with_dock)"

set +e
setsid "$@" &
command_pid=$!
wait "$command_pid"
status=$?
set -e
exit "$status"
