#!/usr/bin/env bash
# Reports the CPU that Kelvane uses, with the X server's and the compositor's beside it, in a
# virtual desktop (two monitors, or one with --single-monitor): idle, then an established
# default shower (measured from 40 s after "Snow", when the clouds are fully in), then the
# walk alone on one of Kelvane's wallpapers on the first monitor, then the load and system
# desklets shown without weather (against the idle figure), then, as the reference, the
# Debian package xsnow with its defaults on the same desktop (installed when missing;
# --no-reference leaves it out). CPU is in % of one core from /proc, memory is Kelvane's
# proportional set size; the script reports, it never fails on them.
#   bench/kelvane-cpu.sh [--single-monitor] [--no-reference] [seconds, default 10]
#   (KELVANE_BUILD_DIR: the build folder, default build/default)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${KELVANE_BUILD_DIR:-$source_dir/build/default}"
export KELVANE_BUILD_DIR="$build_dir"
desktop_options=()
reference=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --single-monitor) desktop_options+=(--single-monitor) ;;
    --no-reference) reference=no ;;
    *) break ;;
  esac
  shift
done
export KELVANE_BENCH_REFERENCE="${KELVANE_BENCH_REFERENCE:-$reference}"
if [ -z "${KELVANE_SESSION_DIR:-}" ]; then
  if [ "$KELVANE_BENCH_REFERENCE" = yes ] && ! command -v xsnow >/dev/null &&
    ! [ -x /usr/games/xsnow ]; then
    if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xsnow
  fi
  exec "$source_dir/tests/session/virtual-desktop.sh" run "${desktop_options[@]}" -- "$0" "$@"
fi
# shellcheck source=../tests/session/desktop-lib.sh
source "$source_dir/tests/session/desktop-lib.sh"

seconds="${1:-10}"
settle_seconds=40
kelvane="${KELVANE_BUNDLE_DIR:-$build_dir/Kelvane.app}/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"

# shellcheck source=cpu-lib.sh
source "$source_dir/bench/cpu-lib.sh"

# Proportional set size in MB.
pss_mb() {
  awk '/^Pss:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/smaps_rollup" 2>/dev/null || echo "?"
}

xorg="$(session_process "$KELVANE_SESSION_DIR/xorg.log")" || fail "no X server of this session"
picom="$(session_process "$KELVANE_SESSION_DIR/picom.conf")" || fail "no compositor of this session"

# Showers that outlast the measurement; the weather itself keeps its defaults.
mkdir -p "$XDG_CONFIG_HOME/kelvane"
echo '{"durationMin": 600, "durationMax": 600}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"

echo "CPU, % of one core over ${seconds} s (monitors: $(xrandr --listmonitors | awk 'NR > 1 { print $3 }' | tr "\n" " "))":
"$kelvane" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane-idle.log" 2>&1 &
kelvane_pid=$!
trap 'stop_process $kelvane_pid' EXIT
sleep 2
measure "Kelvane idle  " Kelvane="$kelvane_pid" Xorg="$xorg" picom="$picom"
stop_process "$kelvane_pid"

"$kelvane" --kelvane-login --shower >"$KELVANE_SESSION_DIR/kelvane-shower.log" 2>&1 &
kelvane_pid=$!
sleep "$settle_seconds"
measure "Kelvane shower" Kelvane="$kelvane_pid" Xorg="$xorg" picom="$picom"
kelvane_total="$last_total_percent"
echo "Kelvane's memory in the shower: PSS $(pss_mb "$kelvane_pid") MB"
stop_process "$kelvane_pid"

# The walk: Kelvane's 16:9 wallpaper on the first monitor (plain X11: on the root window,
# published as Kelvane's own, and in Kelvane's record), the walk switched on, no weather.
own="${KELVANE_BUNDLE_DIR:-$build_dir/Kelvane.app}/Contents/Resources/Kelvane-Mac-16x9.png"
"$KELVANE_TOOLS_DIR/kelvane-root-background" --kelvane 35506e "$own" 0 0 1920 1080
mkdir -p "$XDG_DATA_HOME/local.kelvane.app"
printf '{"DUMMY0": "%s"}\n' "$own" >"$XDG_DATA_HOME/local.kelvane.app/desktop-pictures.json"
echo '{"kelvaneWalkEnabled": true}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"
"$kelvane" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane-walk.log" 2>&1 &
kelvane_pid=$!
sleep 2
measure "Kelvane walk  " Kelvane="$kelvane_pid" Xorg="$xorg" picom="$picom"
stop_process "$kelvane_pid"

# The desklets redraw once a second and sample the load.
echo '{"desklet.load.enabled": true, "desklet.system.enabled": true}' \
  >"$XDG_CONFIG_HOME/kelvane/defaults.json"
"$kelvane" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane-desklets.log" 2>&1 &
kelvane_pid=$!
sleep 2
measure "Kelvane desklets" Kelvane="$kelvane_pid" Xorg="$xorg" picom="$picom"
stop_process "$kelvane_pid"
trap - EXIT

if [ "$KELVANE_BENCH_REFERENCE" != yes ]; then
  exit 0
fi
xsnow="$(command -v xsnow || echo /usr/games/xsnow)"
if ! [ -x "$xsnow" ]; then
  echo "reference: xsnow is not installed"
  exit 0
fi
"$KELVANE_TOOLS_DIR/kelvane-root-background" 35506e
"$xsnow" -noconfig >"$KELVANE_SESSION_DIR/xsnow.log" 2>&1 &
xsnow_pid=$!
trap 'stop_process $xsnow_pid' EXIT
sleep 20
measure "xsnow -noconfig" xsnow="$xsnow_pid" Xorg="$xorg" picom="$picom"
ratio="$(awk -v a="$kelvane_total" -v b="$last_total_percent" \
  'BEGIN { if (b > 0) printf "%.2f", a / b; else print "?" }')"
echo "Kelvane's shower against xsnow, all three processes together: $ratio"
