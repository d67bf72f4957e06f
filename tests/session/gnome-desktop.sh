#!/usr/bin/env bash
# A private GNOME Shell desktop for end-to-end tests: gnome-shell --headless on Wayland with
# two virtual monitors (1920×1080 and 1280×1024 to its right) and XWayland, run as the user
# nobody (GNOME Shell refuses nothing as root, but its tests must not touch root's session),
# with a session bus and a private system bus of its own. It runs one command inside, then
# stops exactly what it started, whatever the command's outcome.
#
#   gnome-desktop.sh run [--keep] -- COMMAND...
#
# COMMAND runs as the calling user and sees DISPLAY and XAUTHORITY (XWayland),
# XDG_CURRENT_DESKTOP=GNOME,
# DBUS_SESSION_BUS_ADDRESS, KELVANE_SESSION_DIR (a scratch folder owned by nobody, holding
# the shell's log), KELVANE_TOOLS_DIR, and KELVANE_DESKTOP_USER (the setpriv arguments that
# run a program as the desktop's user, see as_desktop_user in desktop-lib.sh), with HOME and
# the XDG folders inside the scratch folder.
set -euo pipefail

session_source="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repository_root="$(cd "$session_source/../.." && pwd)"
# shellcheck source=desktop-lib.sh
source "$session_source/desktop-lib.sh"

usage() {
  echo "usage: $0 run [--keep] -- COMMAND..." >&2
  exit 2
}

[ "${1:-}" = run ] || usage
shift
keep_session=no
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep_session=yes ;;
    --) shift; break ;;
    *) usage ;;
  esac
  shift
done
[ $# -gt 0 ] || usage
[ "$(id -u)" -eq 0 ] || { echo "gnome-desktop: runs as root, to start the shell as nobody" >&2; exit 2; }

tools_dir="${KELVANE_TOOLS_DIR:-${KELVANE_BUILD_DIR:-$repository_root/build/default}/bin}"
desktop_uid=65534
desktop_gid=65534
export KELVANE_DESKTOP_USER="--reuid=$desktop_uid --regid=$desktop_gid --clear-groups"

session_dir="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-gnome.XXXXXX")"
chmod 0755 "$session_dir"
chown "$desktop_uid:$desktop_gid" "$session_dir"
started_pids=()
command_pid=""

log() { echo "gnome-desktop: $*" >&2; }

# shellcheck disable=SC2317 # runs from the EXIT trap
stop_everything() {
  local status=$?
  trap - EXIT INT TERM
  stop_command_group "$command_pid"
  # Whatever the desktop's user still runs came from this desktop (the shell's XWayland
  # and helpers among them): each is a process of a session started here.
  local index
  for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
    stop_process "${started_pids[index]}"
  done
  if [ "$status" -ne 0 ] && [ -s "$session_dir/gnome-shell.log" ] && [ -z "$command_pid" ]; then
    log "the shell did not start; its log ends:"
    tail -20 "$session_dir/gnome-shell.log" >&2 || true
  fi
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

# Started in the background, setpriv becomes the program, so its process id is the program's.
as_nobody() {
  # shellcheck disable=SC2086 # the setpriv arguments are words
  exec setpriv $KELVANE_DESKTOP_USER "$@"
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
  chown -R "$desktop_uid:$desktop_gid" "$HOME" "$XDG_RUNTIME_DIR"
  export NO_AT_BRIDGE=1
  # Settings live in dconf under the scratch home, shared by the shell and the programs.
  unset GSETTINGS_BACKEND
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
}

# The shell asks the system bus for logind, accounts and more; a bus of our own answers
# that nothing is there.
start_system_bus() {
  cat >"$session_dir/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$session_dir/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
EOF
  (as_nobody dbus-daemon --config-file="$session_dir/system-bus.conf" --nofork --nopidfile \
    >"$session_dir/system-bus.log" 2>&1) &
  started_pids+=($!)
  wait_for 10 "the system bus" test -S "$session_dir/system-bus"
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$session_dir/system-bus"
}

start_session_bus() {
  local address="unix:path=$session_dir/session-bus"
  (as_nobody dbus-daemon --session --nofork --nopidfile --address="$address" \
    >"$session_dir/session-bus.log" 2>&1) &
  started_pids+=($!)
  wait_for 10 "the session bus" test -S "$session_dir/session-bus"
  export DBUS_SESSION_BUS_ADDRESS="$address"
}

# XWayland's display: the one the shell's own XWayland serves.
xwayland_display() {
  local pid
  for pid in $(pgrep -u "$desktop_uid" -x Xwayland); do
    tr '\0' '\n' <"/proc/$pid/cmdline" | grep -m1 '^:[0-9]*$' && return 0
  done
  return 1
}

start_shell() {
  (as_nobody env XDG_SESSION_TYPE=wayland \
    gnome-shell --headless --wayland --virtual-monitor 1920x1080 --virtual-monitor 1280x1024 \
    >"$session_dir/gnome-shell.log" 2>&1) &
  started_pids+=($!)
  wait_for 30 "the shell's XWayland" xwayland_display
  DISPLAY="$(xwayland_display)"
  export DISPLAY
  wait_for 10 "XWayland's authority file" sh -c "ls '$XDG_RUNTIME_DIR'/.mutter-Xwaylandauth.* >/dev/null 2>&1"
  local auths=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
  export XAUTHORITY="${auths[0]}"
  wait_for 30 "the window manager on $DISPLAY" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

prepare_home
start_system_bus
start_session_bus
start_shell

export KELVANE_SESSION_DIR="$session_dir"
export KELVANE_TOOLS_DIR="$tools_dir"
# What a GNOME session tells its programs.
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
log "GNOME Shell ready, XWayland on $DISPLAY"

set +e
setsid "$@" &
command_pid=$!
wait "$command_pid"
status=$?
set -e
exit "$status"
