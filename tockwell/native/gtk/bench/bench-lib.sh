# shellcheck shell=bash
# Helpers for Tockwell's benchmarks (source after tockwell-lib.sh).

# The process and its descendants.
process_tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1" 2>/dev/null); do
    process_tree "$child"
  done
}

# PSS in kB of a process tree.
pss_of_tree() {
  local total=0 pid value
  for pid in $(process_tree "$1"); do
    value=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    total=$((total + ${value:-0}))
  done
  echo "$total"
}
