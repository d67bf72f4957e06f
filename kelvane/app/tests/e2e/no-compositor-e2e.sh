#!/usr/bin/env bash
# Kelvane on a desktop without a compositing manager and without a panel (so without a tray),
# started over a damaged settings file: a shower shows nothing at all (no window on screen,
# never a black one), the status line says that it waits, and a notification service on the
# desktop's bus gets exactly one notice per condition (no compositor, no tray and how to reach
# Kelvane, damaged settings with where the copy is) however often the condition comes back;
# once a compositor starts the overlays appear and the status line reports the shower, and
# they leave again when it stops. Kelvane.log keeps every status text.
# Runs in a desktop started with --no-compositor --no-panel.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"

has_selection_owner _NET_WM_CM_S0 && fail "this test needs a desktop without a compositor"
has_selection_owner _NET_SYSTEM_TRAY_S0 && fail "this test needs a desktop without a tray"
background="53 80 110"
processes=()
trap 'for pid in "${processes[@]}"; do stop_process "$pid"; done' EXIT

notices="$KELVANE_SESSION_DIR/notifications.log"
"$KELVANE_TOOLS_DIR/kelvane-notification-recorder" >"$notices" 2>&1 &
processes+=($!)
wait_for 10 "the test notification service" grep -q '^ready$' "$notices"

settings="$XDG_CONFIG_HOME/kelvane/defaults.json"
mkdir -p "$(dirname "$settings")"
printf '{"extent": 7' >"$settings"

log="$KELVANE_SESSION_DIR/kelvane.log"
"$(kelvane_executable)" --shower --kelvane-login >"$log" 2>&1 &
kelvane=$!
processes=("$kelvane" "${processes[@]}")

wait_for 10 "the status line about the compositor" grep -q "compositing manager" "$log"
sleep 2
expect_equal "$(kelvane_overlay_count "$kelvane")" 0 "overlays on screen without a compositor"
for point in "100 100" "960 500" "2500 300"; do
  read -r x y <<<"$point"
  expect_equal "$(pixel "$x" "$y")" "$background" "the desktop at $point"
done

cat >"$KELVANE_SESSION_DIR/test-picom.conf" <<'CONF'
backend = "xrender";
vsync = false;
shadow = false;
fading = false;
CONF
start_compositor() {
  picom --config "$KELVANE_SESSION_DIR/test-picom.conf" >>"$KELVANE_SESSION_DIR/test-picom.log" 2>&1 &
  compositor=$!
  processes=("$compositor" "${processes[@]}")
  wait_for 10 "the compositor" has_selection_owner _NET_WM_CM_S0
}
start_compositor
wait_for 10 "two overlays once a compositor runs" has_overlay_count "$kelvane" 2
stop_process "$compositor"
wait_for 10 "the overlays to leave with the compositor" has_overlay_count "$kelvane" 0
# The compositor comes back and goes once more: the condition again, but no second notice.
start_compositor
stop_process "$compositor"
wait_for 10 "the status line about the compositor again" \
  test "$(grep -c "No compositing manager is running" "$log")" -ge 3
kill -0 "$kelvane" || fail "Kelvane ended early"

copy="$(ls "$settings".damaged-*)"
expect_equal "$(cat "$copy")" '{"extent": 7' "the damaged settings kept aside"
expect_equal "$(grep -c '^NOTIFY' "$notices")" 3 "notices sent"
grep -qxF "$(printf 'NOTIFY\tKelvane\tKelvane cannot show anything\tNo compositing manager is running, so the winter weather stays invisible.')" "$notices" ||
  fail "no notice about the compositor: $(cat "$notices")"
grep -qxF "$(printf 'NOTIFY\tKelvane\tKelvane has no icon in the panel\tNo tray in the panel: reach Kelvane through its shortcuts; starting it again opens the settings.')" "$notices" ||
  fail "no notice about the missing tray: $(cat "$notices")"
grep -qF "$(printf "NOTIFY\tKelvane\tKelvane's settings were damaged\tThe settings file could not be read; it is kept as %s," "$copy")" "$notices" ||
  fail "no notice about the damaged settings: $(cat "$notices")"

kelvane_log="$XDG_STATE_HOME/kelvane/Kelvane.log"
for text in "The snow shower is waiting for a compositing manager." "Snow shower in progress." \
  "warning: defaults file $settings is damaged"; do
  grep -qE "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2} .*$text" "$kelvane_log" ||
    fail "Kelvane.log lacks \"$text\": $(cat "$kelvane_log")"
done
note "passed"
