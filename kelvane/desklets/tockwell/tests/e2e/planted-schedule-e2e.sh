#!/usr/bin/env bash
# What another user may plant at the shared schedule path cannot stall Kelvane: with the
# alarm card shown, a pipe, a folder, a link to a pipe elsewhere and a 100 MB file take the
# schedule's place in turn, the card reads each, and Kelvane still answers a second launch
# within a second. It runs in a private mount namespace whose /var/lib and friends are
# scratch folders, so that the wake helper counts as installed without touching the machine.
set -euo pipefail
# shellcheck source=../../../../../tests/session/scratch-system-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/scratch-system-lib.sh"
run_in_private_mounts "$@"
# shellcheck source=../../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../../../kelvane/app/tests/e2e/overlay-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/overlay-lib.sh"
# shellcheck source=alarm-card-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/desklets/tockwell/tests/e2e/alarm-card-lib.sh"

kelvane="$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
[ -x "$kelvane" ] || fail "$kelvane is missing; build the project first"
scratch="$KELVANE_SESSION_DIR/wake"
shots="$KELVANE_SESSION_DIR/planted-schedule-e2e"
mkdir -p "$shots"
mount_scratch_system_folders "$scratch"
helpers="$KELVANE_BUNDLE_DIR/Contents/Helpers/Tockwell.app/Contents/Resources/helpers"
bash "$helpers/install.sh" --no-systemctl >"$scratch/install.log" || fail "install.sh failed"
schedule=/var/lib/tockwell/schedule.json

kelvane_pid=""
trap 'stop_process "$kelvane_pid"' EXIT
start_kelvane_with_alarm_card "$scratch/kelvane.log"

plant() {
  rm -rf "$schedule" "$scratch/elsewhere"
  case $1 in
  pipe) mkfifo "$schedule" ;;
  folder) mkdir "$schedule" ;;
  link)
    mkfifo "$scratch/elsewhere"
    ln -s "$scratch/elsewhere" "$schedule"
    ;;
  100MB)
    printf '{"enabled": true, "label": "' >"$schedule"
    head -c 100000000 /dev/zero | tr '\0' x >>"$schedule"
    printf '"}' >>"$schedule"
    ;;
  esac
}

for kind in pipe folder link 100MB; do
  note "a $kind in the schedule's place"
  plant "$kind"
  # The card reads the schedule at most every ten seconds.
  sleep 11
  timeout 1 "$kelvane" >>"$scratch/kelvane.log" 2>&1 ||
    fail "Kelvane did not answer a second launch within a second with a $kind planted"
  settings_shown() { kelvane_settings_window "$kelvane_pid"; }
  wait_for 10 "the settings window of the running Kelvane" settings_shown
  xdotool key --window "$(settings_shown)" alt+F4 || true
  screenshot "$shots/card-$kind.png" "$card_x" "$card_y" 300 140
done
kill -0 "$kelvane_pid" || fail "Kelvane ended"
