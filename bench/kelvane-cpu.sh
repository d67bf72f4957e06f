#!/usr/bin/env bash
# Reports the CPU that Kelvane uses, with the X server's and the compositor's beside it, in a
# virtual two-monitor desktop: 30 seconds idle, then a 30-second shower with the default
# weather. Figures are % of one core from /proc; the script reports, it never fails on them.
#   bench/kelvane-cpu.sh [--single-monitor] [seconds]
#   (KELVANE_BUILD_DIR: the build folder, default build/default)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${KELVANE_BUILD_DIR:-$source_dir/build/default}"
export KELVANE_BUILD_DIR="$build_dir"
desktop_options=()
if [ "${1:-}" = --single-monitor ]; then
  desktop_options+=(--single-monitor)
  shift
fi
if [ -z "${KELVANE_SESSION_DIR:-}" ]; then
  exec "$source_dir/tests/session/virtual-desktop.sh" run "${desktop_options[@]}" -- "$0" "$@"
fi
# shellcheck source=../tests/session/desktop-lib.sh
source "$source_dir/tests/session/desktop-lib.sh"

seconds="${1:-30}"
kelvane="${KELVANE_BUNDLE_DIR:-$build_dir/Kelvane.app}/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"
ticks_per_second="$(getconf CLK_TCK)"

# The desktop's own server and compositor: the processes started with this session's files.
session_process() {
  local pattern="$1" proc
  for proc in /proc/[0-9]*; do
    if tr '\0' ' ' <"$proc/cmdline" 2>/dev/null | grep -q -- "$pattern"; then
      basename "$proc"
      return 0
    fi
  done
  return 1
}

# User plus system time of a process, in clock ticks; 0 once it is gone.
cpu_ticks() {
  local fields
  read -r -a fields < <(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || {
    echo 0
    return
  }
  echo $((fields[11] + fields[12]))
}

percent() {
  awk -v ticks="$1" -v rate="$ticks_per_second" -v seconds="$2" \
    'BEGIN { printf "%.1f", 100 * ticks / rate / seconds }'
}

# measure LABEL PID... : CPU of each process over $seconds seconds.
measure() {
  local label="$1" pid index
  shift
  local pids=("$@") before=() start=$SECONDS
  for pid in "${pids[@]}"; do before+=("$(cpu_ticks "$pid")"); done
  sleep "$seconds"
  local elapsed=$((SECONDS - start)) line="$label:"
  local names=(Kelvane Xorg picom)
  for index in "${!pids[@]}"; do
    line+="  ${names[index]} $(percent $(($(cpu_ticks "${pids[index]}") - before[index])) "$elapsed") %"
  done
  echo "$line"
}

xorg="$(session_process "$KELVANE_SESSION_DIR/xorg.log")" || fail "no X server of this session"
picom="$(session_process "$KELVANE_SESSION_DIR/picom.conf")" || fail "no compositor of this session"

# Showers of exactly the measured length; the weather itself keeps its defaults.
mkdir -p "$XDG_CONFIG_HOME/kelvane"
echo "{\"durationMin\": $seconds, \"durationMax\": $seconds}" >"$XDG_CONFIG_HOME/kelvane/defaults.json"

echo "Kelvane CPU, % of one core over ${seconds} s (monitors: $(xrandr --listmonitors | awk 'NR > 1 { print $3 }' | tr "\n" " "))":
"$kelvane" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane-idle.log" 2>&1 &
kelvane_pid=$!
trap 'stop_process $kelvane_pid' EXIT
sleep 2
measure "idle  " "$kelvane_pid" "$xorg" "$picom"
stop_process "$kelvane_pid"

"$kelvane" --kelvane-login --shower >"$KELVANE_SESSION_DIR/kelvane-shower.log" 2>&1 &
kelvane_pid=$!
measure "shower" "$kelvane_pid" "$xorg" "$picom"
stop_process "$kelvane_pid"
