#!/usr/bin/env bash
# The virtual desktop stops every process it started and removes its scratch folder, both
# after a command that succeeds and after one that fails, and passes the status on.
set -uo pipefail
desktop="$KELVANE_SOURCE_DIR/tests/session/virtual-desktop.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_run() {
  local expected_status="$1" record="$scratch/run-$1"
  # The command's parent is the desktop script: its other children are the desktop's
  # programs. A stray background child of the command must be ended too.
  # shellcheck disable=SC2016 # expanded by the command's own shell
  "$desktop" run --dock -- bash -c '
    sleep 600 & echo $! >"$1.stray"
    ps -o pid= --ppid "$PPID" >"$1.pids"
    echo "$KELVANE_SESSION_DIR" >"$1.dir"
    echo "$DISPLAY" >"$1.display"
    exit "$2"' _ "$record" "$expected_status"
  local status=$?
  [ "$status" -eq "$expected_status" ] || fail "status $status, expected $expected_status"
  [ "$(wc -l <"$record.pids")" -ge 6 ] || fail "expected X, bus, window manager, compositor, panel and dock: $(cat "$record.pids")"
  local pid
  for pid in $(cat "$record.pids") $(cat "$record.stray"); do
    # A zombie has ended; only this machine's init may be slow to reap it.
    if kill -0 "$pid" 2>/dev/null && [[ "$(ps -o stat= -p "$pid")" != Z* ]]; then
      fail "process $pid ($(ps -o comm= -p "$pid")) outlived the desktop"
    fi
  done
  [ ! -e "$(cat "$record.dir")" ] || fail "scratch folder left behind"
  local display_number
  display_number="$(cut -c2- <"$record.display")"
  [ ! -e "/tmp/.X11-unix/X$display_number" ] || fail "display socket left behind"
}

check_run 0
check_run 3
echo "test: the desktop leaves nothing behind"
