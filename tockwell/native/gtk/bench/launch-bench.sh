#!/usr/bin/env bash
# Reports Tockwell's cost beside a minimal WebKitGTK window showing a static page of the
# same size (tockwell-reference-view), in the virtual desktop: the time from exec to the
# first painted page (fresh profile, then warm), PSS after start, CPU while the clock shows
# and, for Tockwell, CPU and PSS while an alarm rings; then the ratios.
# A benchmark: it prints figures and fails only when a window does not come up at all.
# Run it through the target tockwell_launch_bench.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../tests/e2e/tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
# shellcheck source=bench-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/gtk/bench/bench-lib.sh"

REFERENCE="$KELVANE_BUILD_DIR/bin/tockwell-reference-view"
# Every wait looks again after 10 ms, so that a first paint is timed to about the cost of
# one look rather than to a tenth of a second.
WAIT_FOR_STEP=0.01
seconds=${TOCKWELL_BENCH_SECONDS:-20}
settle=${TOCKWELL_BENCH_SETTLE:-5}

# CPU clock ticks (user + system) spent so far by a process tree; with a name, only by
# its processes of that name.
ticks_of_tree() {
  local total=0 pid value
  for pid in $(process_tree "$1"); do
    if [ -n "${2:-}" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != "$2" ]; then
      continue
    fi
    value=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat" 2>/dev/null || echo 0)
    total=$((total + ${value:-0}))
  done
  echo "$total"
}

# "TOTAL WEB": per cent of a core over the measuring time, of the tree and of its web process.
cpu_of_tree() {
  local tick_rate total_before web_before
  tick_rate=$(getconf CLK_TCK)
  total_before=$(ticks_of_tree "$1")
  web_before=$(ticks_of_tree "$1" WebKitWebProces)
  sleep "$seconds"
  awk -v total=$(($(ticks_of_tree "$1") - total_before)) \
    -v web=$(($(ticks_of_tree "$1" WebKitWebProces) - web_before)) -v rate="$tick_rate" -v s="$seconds" \
    'BEGIN { printf "%.2f %.2f\n", 100 * total / rate / s, 100 * web / rate / s }'
}

# painted X Y: whether the screen shows the page, not the desktop, at (X, Y).
painted() {
  [ "$(pixel "$1" "$2")" != "$BACKGROUND" ]
}

peak_pss_mb() {
  local peak=0 sample
  for _ in $(seq 1 30); do
    sample=$(pss_of_tree "$1")
    [ "$sample" -gt "$peak" ] && peak=$sample
    sleep 0.1
  done
  echo $((peak / 1024))
}

# launch NAME BINARY: starts it, waits for its painted window; sets PID, WINDOW_MS (its
# window mapped) and PAINT_MS (the page painted in it).
launch() {
  local started x y
  started=$(date +%s%N)
  "$2" >>"$KELVANE_SESSION_DIR/$1.log" 2>&1 &
  PID=$!
  wait_for 30 "the window of $1" main_window_of "$PID"
  WINDOW_MS=$((($(date +%s%N) - started) / 1000000))
  read -r x y _ <<<"$(window_geometry "$(main_window_of "$PID")")"
  wait_for 30 "the first painted page of $1" painted $((x + 350)) $((y + 200))
  PAINT_MS=$((($(date +%s%N) - started) / 1000000))
}

finish() {
  stop_process "$PID"
  # The next launch must not find this one's lock.
  wait_for 10 "the instance to end" process_ended "$PID"
}

# measure NAME BINARY: two launches (fresh profile, then warm); prints and keeps figures.
declare -A result
measure() {
  local run cpu
  for run in cold warm; do
    launch "$1" "$2"
    result[$1.paint.$run]=$PAINT_MS
    result[$1.pss.$run]=$(peak_pss_mb "$PID")
    sleep "$settle"
    cpu=$(cpu_of_tree "$PID")
    result[$1.cpu.$run]=${cpu% *}
    echo "$1, $run: window after $WINDOW_MS ms, first painted page after $PAINT_MS ms; PSS ${result[$1.pss.$run]} MB;" \
      "CPU ${cpu% *} % of a core (web process ${cpu#* } %)"
    finish
  done
}

# A copy of Tockwell's bundle whose page starts with an alarm in the current minute.
ringing_bundle() {
  local bundle="$KELVANE_SESSION_DIR/Tockwell.app"
  cp -r "$TOCKWELL_BUNDLE" "$bundle"
  cp "$KELVANE_SOURCE_DIR/tockwell/native/gtk/bench/ringing-seed.js" "$bundle/Contents/Resources/page/js/"
  sed -i 's|<script src="js/storage.js">|<script src="js/ringing-seed.js"></script>\n    &|' \
    "$bundle/Contents/Resources/page/index.html"
  echo "$bundle/Contents/bin/Tockwell"
}

measure_ringing() {
  local cpu
  launch Tockwell-ringing "$(ringing_bundle)"
  sleep "$settle"
  result[ringing.pss]=$(peak_pss_mb "$PID")
  cpu=$(cpu_of_tree "$PID")
  result[ringing.cpu]=${cpu% *}
  echo "Tockwell, ringing: PSS ${result[ringing.pss]} MB; CPU ${cpu% *} % of a core (web process ${cpu#* } %)"
  finish
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f×", a / b; else print "—" }'
}

measure reference "$REFERENCE"
measure Tockwell "$TOCKWELL"
measure_ringing
echo "ratios Tockwell / reference:" \
  "first paint cold $(ratio "${result[Tockwell.paint.cold]}" "${result[reference.paint.cold]}")," \
  "warm $(ratio "${result[Tockwell.paint.warm]}" "${result[reference.paint.warm]}");" \
  "PSS after start $(ratio "${result[Tockwell.pss.warm]}" "${result[reference.pss.warm]}")," \
  "ringing $(ratio "${result[ringing.pss]}" "${result[reference.pss.warm]}");" \
  "CPU clock showing $(ratio "${result[Tockwell.cpu.warm]}" "${result[reference.cpu.warm]}")," \
  "ringing $(ratio "${result[ringing.cpu]}" "${result[reference.cpu.warm]}")"
