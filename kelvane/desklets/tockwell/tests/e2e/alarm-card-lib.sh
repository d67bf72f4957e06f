# shellcheck shell=bash
# For the alarm card's end-to-end tests (source after desktop-lib.sh): Kelvane with the alarm
# card alone, at the left of the primary monitor (system coordinates: y up from its bottom),
# clear of Tockwell's window in the middle. The card's top-left corner on the screen:
# shellcheck disable=SC2034  # for the sourcing tests
card_x=40 card_y=840

alarm_card_shown() {
  xdotool search --all --onlyvisible --pid "$kelvane_pid" --name '^Alarm clock$' >/dev/null 2>&1
}

# start_kelvane_with_alarm_card LOG : starts Kelvane as at login, sets $kelvane_pid and
# waits for the card.
start_kelvane_with_alarm_card() {
  mkdir -p "$XDG_CONFIG_HOME/kelvane"
  echo '{"kelvaneLanguage": "en", "desklet.alarm.enabled": true, "desklet.alarm.position": "{40, 100}"}' \
    >"$XDG_CONFIG_HOME/kelvane/defaults.json"
  "$KELVANE_BUNDLE_DIR/Contents/bin/Kelvane" --kelvane-login >>"$1" 2>&1 &
  kelvane_pid=$!
  wait_for 15 "the alarm card" alarm_card_shown
}
