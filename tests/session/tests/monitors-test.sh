#!/usr/bin/env bash
# Inside the virtual desktop: GDK sees two monitors side by side, sees a third one come
# and go, the compositor and the panel's tray are there, and a screenshot shows the desktop.
set -euo pipefail
# shellcheck source=../desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"

watch_log="$KELVANE_SESSION_DIR/monitor-watch.log"
"$KELVANE_TOOLS_DIR/kelvane-monitor-watch" >"$watch_log" 2>&1 &
watch_pid=$!
trap 'stop_process $watch_pid' EXIT

wait_for 10 "the first monitor listing" grep -q '^monitors ' "$watch_log"
expect_equal "$(head -1 "$watch_log")" "monitors 2" "monitors GDK sees at start"
grep -qx 'monitor DUMMY0 0 0 1920 1080' "$watch_log" || fail "first monitor: $(cat "$watch_log")"
grep -qx 'monitor DUMMY1 1920 0 1280 1024' "$watch_log" || fail "second monitor: $(cat "$watch_log")"

has_selection_owner _NET_WM_CM_S0 || fail "no compositor"
has_selection_owner _NET_SYSTEM_TRAY_S0 || fail "no tray"

plug_monitor DUMMY2 1600x900_60 DUMMY1
wait_for 10 "GDK to report the third monitor" grep -qx 'added DUMMY2 3200 0 1600 900' "$watch_log"
wait_for 5 "three monitors" grep -qx 'monitors 3' "$watch_log"

unplug_monitor DUMMY2
wait_for 10 "GDK to report the removal" grep -qx 'removed DUMMY2' "$watch_log"
expect_equal "$(tail -3 "$watch_log" | head -1)" "monitors 2" "monitors after unplugging"

picture="$KELVANE_SESSION_DIR/desktop.png"
screenshot "$picture"
[ -s "$picture" ] || fail "no screenshot written"
# The desktop's solid background shows above the panel; the panel itself is darker.
expect_equal "$(pixel 960 400)" "53 80 110" "desktop colour"
panel="$(pixel 960 1070)"
[ "$panel" != "53 80 110" ] || fail "no panel at the bottom of the first monitor"
note "monitors, compositor, tray and screenshot as expected"
