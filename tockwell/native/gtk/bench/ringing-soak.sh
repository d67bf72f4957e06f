#!/usr/bin/env bash
# Memory over a long stretch of ringing and snoozing: the real window rings an everyday
# alarm with a one-minute snooze, is snoozed after 20 s of each ring, and Tockwell's PSS
# (with its web process) is printed every 30 s with what the window showed. Runs for
# TOCKWELL_SOAK_MINUTES (30). A benchmark, run by hand through the target
# tockwell_ringing_soak: it prints the series and fails only when the window does not ring.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../tests/e2e/tockwell-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/tockwell-lib.sh"
# shellcheck source=bench-lib.sh
source "$KELVANE_SOURCE_DIR/tockwell/native/gtk/bench/bench-lib.sh"

minutes=${TOCKWELL_SOAK_MINUTES:-30}
program=$(bundle_with_page_script "$KELVANE_SOURCE_DIR/tockwell/native/tests/e2e/fixtures/alarm-next-minute.js")
start_tockwell "$program"
sampler=""
trap 'stop_tockwell; [ -z "$sampler" ] || kill "$sampler" 2>/dev/null || true' EXIT
read -r x y _ <<<"$(window_geometry "$TOCKWELL_WINDOW")"

started=$(date +%s)
end=$((started + minutes * 60))
rings=0
(
  while [ "$(date +%s)" -lt "$end" ]; do
    state=clock
    ringing_shown && state=ringing
    echo "t=$(($(date +%s) - started)) s PSS $(($(pss_of_tree "$TOCKWELL_PID") / 1024)) MB ($state)"
    sleep 30
  done
) &
sampler=$!
while [ "$(date +%s)" -lt $((end - 90)) ]; do
  wait_for 90 "the alarm to ring" ringing_shown
  rings=$((rings + 1))
  sleep 20
  xdotool mousemove $((x + 257)) $((y + 441)) click 1
  wait_for 10 "the ringing view to close after Snooze" ringing_closed
done
wait "$sampler"
sampler=""
note "$rings rings, each snoozed after 20 s"
