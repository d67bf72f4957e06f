#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-19, ASan/UBSan) and runs them.
#
#   scripts/fuzz.sh [--seconds N | --runs N] [--jobs N] [target ...]
#
# Each target (all by default; names as in fuzz/CMakeLists.txt) runs for N seconds (default
# 600) or N executions, starting from its seeds in fuzz/corpus and its reproducers. Inputs
# that find new coverage collect in build/fuzz/work/<target>; a crash or a violated property
# leaves its input in build/fuzz/findings/<target> (copy it into fuzz/reproducers/<target>
# with the fix). Prints executions and findings per target; fails when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=600)
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(ls fuzz/corpus)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${KELVANE_BUILD_JOBS:-6}" >/dev/null

# The targets write their files in a scratch folder; in memory, fsync costs nothing.
scratch="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm

run_target() {
  local target="$1"
  local work="build/fuzz/work/$target" findings="build/fuzz/findings/$target"
  local log="build/fuzz/logs/$target.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  local seeds=(fuzz/corpus/"$target")
  [ -d fuzz/reproducers/"$target" ] && seeds+=(fuzz/reproducers/"$target")
  local status=0
  TMPDIR="$scratch" build/fuzz/fuzz/fuzz_"$target" "${limit[@]}" -close_fd_mask=3 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work" "${seeds[@]}" >"$log" 2>&1 ||
    status=$?
  local executions found
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  found="$(find "$findings" -type f | wc -l)"
  printf '%-24s %10s executions  %4s corpus inputs  %s findings%s\n' "$target" \
    "${executions:-?}" "$(find "$work" -type f | wc -l)" "$found" \
    "$([ "$status" -ne 0 ] && echo "  (exit $status, see $log)")"
  [ "$status" -eq 0 ] && [ "$found" -eq 0 ]
}

failed=0
pids=()
for target in "${targets[@]}"; do
  if [ ! -x build/fuzz/fuzz/fuzz_"$target" ]; then
    echo "fuzz: no target $target" >&2
    exit 2
  fi
  run_target "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
