#!/usr/bin/env bash
# Reports, for a few launches of Tockwell in the virtual desktop, the time from exec to the
# first painted page and the peak memory (PSS of the program and its web processes).
# A benchmark: it prints figures and fails only when Tockwell does not come up at all.
# Run it through the target tockwell_launch_bench.
set -euo pipefail
# shellcheck source=../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../tests/e2e/tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"

runs=${TOCKWELL_BENCH_RUNS:-3}

# PSS in kB of a process and its descendants.
pss_of_tree() {
  local pid="$1" total=0 child value
  value=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
  total=$((total + ${value:-0}))
  for child in $(pgrep -P "$pid" 2>/dev/null); do
    total=$((total + $(pss_of_tree "$child")))
  done
  echo "$total"
}

painted() {
  local geometry
  geometry=$(window_geometry "$1")
  read -r x y _ <<<"$geometry"
  [ "$(pixel $((x + 350)) $((y + 200)))" != "$BACKGROUND" ]
}

for run in $(seq 1 "$runs"); do
  started=$(date +%s%N)
  "$TOCKWELL" >>"$KELVANE_SESSION_DIR/tockwell.log" 2>&1 &
  pid=$!
  wait_for 30 "Tockwell's window" main_window_of "$pid"
  window=$(main_window_of "$pid")
  wait_for 30 "the first painted page" painted "$window"
  paint_ms=$(( ($(date +%s%N) - started) / 1000000 ))
  peak=0
  for _ in $(seq 1 30); do
    sample=$(pss_of_tree "$pid")
    [ "$sample" -gt "$peak" ] && peak=$sample
    sleep 0.1
  done
  echo "run $run: first painted page after ${paint_ms} ms; peak PSS $((peak / 1024)) MB"
  stop_process "$pid"
  # The next launch must not find this one's lock.
  wait_for 10 "the instance to end" process_ended "$pid"
done
