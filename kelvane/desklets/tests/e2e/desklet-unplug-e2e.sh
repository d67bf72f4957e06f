#!/usr/bin/env bash
# The system card describes the monitor it stands on: when that monitor is unplugged the card
# moves onto the remaining one and shows that monitor's facts within two seconds.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"

kelvane="$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane"
shots="$KELVANE_SESSION_DIR/desklet-unplug"
mkdir -p "$shots" "$XDG_CONFIG_HOME/kelvane"
# On the right-hand monitor (system coordinates: origin at the bottom left of the primary
# monitor, y up).
echo '{"kelvaneLanguage": "en", "desklet.system.enabled": true,
       "desklet.system.position": "{2200, 300}"}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"

"$kelvane" --kelvane-login >"$shots/kelvane.log" 2>&1 &
kelvane_pid=$!
trap 'stop_process $kelvane_pid' EXIT

card() {
  local window
  for window in $(xdotool search --all --pid "$kelvane_pid" --name '^System information$' 2>/dev/null); do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      printf '0x%x\n' "$window"
      return 0
    fi
  done
  return 1
}
card_x() {
  local window
  window="$(card)" || return 1
  window_geometry "$window" | cut -d' ' -f1
}
on_the_right() { local x; x="$(card_x)" && [ "$x" -ge 1920 ]; }
on_the_left() { local x; x="$(card_x)" && [ "$x" -lt 1920 ]; }
# The card's rows of the display and its resolution, as a picture.
facts() {
  local x y
  read -r x y _ _ < <(window_geometry "$(card)")
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" "$1" $((x + 10)) $((y + 238)) 350 40
}

wait_for 10 "the system card on the right-hand monitor" on_the_right
sleep 2
facts "$shots/before.png"
unplug_monitor DUMMY1
wait_for 10 "the system card on the remaining monitor" on_the_left
moved="$(date +%s.%N)"
changed() {
  facts "$shots/after.png"
  ! cmp -s "$shots/before.png" "$shots/after.png"
}
wait_for 2 "the facts of the remaining monitor" changed
note "facts changed $(echo "$(date +%s.%N) - $moved" | bc) s after the card moved"
screenshot "$shots/unplugged.png"
note "passed (screenshots $shots/before.png, $shots/after.png)"
