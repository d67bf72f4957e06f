# shellcheck shell=bash
# CPU measurement for the benchmark scripts (source it; `seconds` is the measuring time, and
# `measure` leaves its sum in `last_total_percent`).
# shellcheck disable=SC2154,SC2034 # the sourcing script sets seconds and reads the sum

ticks_per_second="$(getconf CLK_TCK)"

# The desktop's own server and compositor: the processes started with this session's files.
session_process() {
  local pattern="$1" proc
  for proc in /proc/[0-9]*; do
    if { tr '\0' ' ' <"$proc/cmdline"; } 2>/dev/null | grep -q -- "$pattern"; then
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

# measure LABEL NAME=PID... : CPU of each process over $seconds seconds, and their sum.
measure() {
  local label="$1" entry index
  shift
  local entries=("$@") before=() start=$SECONDS total=0
  for entry in "${entries[@]}"; do before+=("$(cpu_ticks "${entry#*=}")"); done
  sleep "$seconds"
  local elapsed=$((SECONDS - start)) line="$label:" ticks
  for index in "${!entries[@]}"; do
    ticks=$(($(cpu_ticks "${entries[index]#*=}") - before[index]))
    total=$((total + ticks))
    line+="  ${entries[index]%%=*} $(percent "$ticks" "$elapsed") %"
  done
  echo "$line  (together $(percent "$total" "$elapsed") %)"
  last_total_percent="$(percent "$total" "$elapsed")"
}
