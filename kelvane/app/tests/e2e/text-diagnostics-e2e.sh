#!/usr/bin/env bash
# Text diagnostics, switched on in the defaults: the log's first record says they are
# installed, with Kelvane's process id, and a damaged text (a stored shortcut key holding a
# NUL character, which the status menu shows) is recorded with its entries and call stack.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/overlay-lib.sh"

mkdir -p "$XDG_CONFIG_HOME/kelvane"
cat >"$XDG_CONFIG_HOME/kelvane/defaults.json" <<'JSON'
{"kelvaneLanguage": "en", "textDiagnostics": true,
 "shortcut.toggle": {"keyCode": 13, "modifiers": 6656, "key": "W\u0000X"}}
JSON
log="$XDG_STATE_HOME/kelvane/Kelvane-TextDiagnostic.log"
"$(kelvane_executable)" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
kelvane=$!
trap 'stop_process $kelvane' EXIT

wait_for 10 "the damaged menu title in the log" grep -q "NIL OBJECT" "$log"
sleep 1
note "$(head -n 8 "$log")"
head -n 1 "$log" | grep -Eqx "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} [+-][0-9]{4} diagnostics installed \(copying 1, objects 1\), pid $kelvane" ||
  fail "the first record is '$(head -n 1 "$log")'"
grep -qx '.* NIL OBJECT at index 0 of 3' "$log" || fail "no record of the damaged title"
grep -qx '  entries: \[0\] title = <String>, \[1\] action = <String>, \[2\] argument = <String>' "$log" ||
  fail "the record does not list the item's entries"
grep -A2 -x '  stack:' "$log" | grep -q '^    1 ' || fail "the record has no call stack"
grep -q "Kelvane text diagnostic: NIL OBJECT at index 0 of 3" "$KELVANE_SESSION_DIR/kelvane.log" ||
  fail "the record is not on the system log"
note "passed"
