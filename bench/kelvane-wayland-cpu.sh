#!/usr/bin/env bash
# Reports the CPU of an established default shower on one monitor (measured from 40 s after
# "Snow") on Wayland, headless sway with Kelvane's layer surfaces, beside the same shower on
# X11, Xorg with picom, and the ratio of the wholes (Kelvane plus the display server and
# compositor). CPU is in % of one core from /proc; the script reports, it never fails on it.
#   bench/kelvane-wayland-cpu.sh [seconds, default 10]
#   (KELVANE_BUILD_DIR: the build folder, default build/default)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${KELVANE_BUILD_DIR:-$source_dir/build/default}"
export KELVANE_BUILD_DIR="$build_dir"
if [ -z "${KELVANE_SESSION_DIR:-}" ]; then
  results="$(mktemp -d)"
  trap 'rm -rf "$results"' EXIT
  export KELVANE_BENCH_RESULTS="$results"
  "$source_dir/tests/session/virtual-desktop.sh" run --sway --single-monitor -- "$0" "$@"
  "$source_dir/tests/session/virtual-desktop.sh" run --single-monitor -- "$0" "$@"
  awk '{ total[$1] = $2 } END {
    if (total["x11"] > 0) printf "Wayland against X11, the wholes: %.2f\n", total["wayland"] / total["x11"]
  }' "$results/totals"
  exit 0
fi
# shellcheck source=../tests/session/desktop-lib.sh
source "$source_dir/tests/session/desktop-lib.sh"
# shellcheck source=cpu-lib.sh
source "$source_dir/bench/cpu-lib.sh"

seconds="${1:-10}"
settle_seconds=40
kelvane="${KELVANE_BUNDLE_DIR:-$build_dir/Kelvane.app}/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"

if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  desktop=wayland
  sway="$(session_process "$KELVANE_SESSION_DIR/sway.conf")" || fail "no sway of this session"
  servers=(sway="$sway")
else
  desktop=x11
  xorg="$(session_process "$KELVANE_SESSION_DIR/xorg.log")" || fail "no X server of this session"
  picom="$(session_process "$KELVANE_SESSION_DIR/picom.conf")" || fail "no compositor of this session"
  servers=(Xorg="$xorg" picom="$picom")
fi

# A shower that outlasts the measurement; the weather itself keeps its defaults.
mkdir -p "$XDG_CONFIG_HOME/kelvane"
echo '{"durationMin": 600, "durationMax": 600}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"
"$kelvane" --kelvane-login --shower >"$KELVANE_SESSION_DIR/kelvane-shower.log" 2>&1 &
kelvane_pid=$!
trap 'stop_process $kelvane_pid' EXIT
sleep "$settle_seconds"
measure "Kelvane shower on $desktop, one monitor, ${seconds} s" Kelvane="$kelvane_pid" "${servers[@]}"
echo "$desktop $last_total_percent" >>"$KELVANE_BENCH_RESULTS/totals"
