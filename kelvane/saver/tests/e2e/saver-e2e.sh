#!/usr/bin/env bash
# Kelvane installs its saver and puts it on XScreenSaver's list; the saver draws its snow
# scene and clock into a window given by --window-id and follows the settings window's walk
# switch; the real XScreenSaver daemon runs it when activated; and what Kelvane announces at
# its start reaches the running saver.
#
# XScreenSaver refuses to run savers as root, so when this runs as root (as in CI) the test
# body runs as the unprivileged user "nobody" with a scratch home of its own and a session
# bus of its own; as any other user it runs as that user.
set -euo pipefail
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=../../../app/tests/e2e/overlay-lib.sh
source "$KELVANE_SOURCE_DIR/kelvane/app/tests/e2e/overlay-lib.sh"

if [ "${1:-}" != "--as-saver-user" ]; then
  scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-saver-e2e.XXXXXX")"
  mkdir -p "$scratch/home" "$scratch/out"
  # The screenshots and logs end in the session folder, which outlives a failure on request.
  trap 'cp -r "$scratch/out/." "$KELVANE_SESSION_DIR/" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$scratch"
    chown -R nobody:nogroup "$scratch/home" "$scratch/out"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  "${as_user[@]}" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME \
    -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$scratch/home" KELVANE_SESSION_DIR="$scratch/out" \
    dbus-run-session -- "$0" --as-saver-user
  exit
fi

out="$KELVANE_SESSION_DIR"
kelvane_defaults="$HOME/.config/kelvane/defaults.json"
saver_settings="$HOME/.config/local.kelvane.saver/defaults.json"
installed="$HOME/.local/share/screensavers/Kelvane.saver/Contents/bin/kelvane-saver"
pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do stop_process "$pid"; done
}
trap stop_all EXIT

start_kelvane() {
  "$(kelvane_executable)" "$@" >>"$out/kelvane.log" 2>&1 &
  kelvane=$!
  pids+=("$kelvane")
}

saver_settings_are() {
  grep -q "\"walkSettings\": \"$1\"" "$saver_settings" 2>/dev/null
}

# Fraction (in percent) of pixels of a screenshot region that are brighter than 200 in all
# channels: the clock's digits and the snow.
bright_pixels() {
  local x="$1" y="$2" width="$3" height="$4" points=() px py
  for ((py = y; py < y + height; py += 8)); do
    for ((px = x; px < x + width; px += 8)); do points+=("$px" "$py"); done
  done
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --pixel "${points[@]}" |
    awk '{ total++ } $1 > 200 && $2 > 200 && $3 > 200 { bright++ } END { print int(100 * bright / total) }'
}

mkdir -p "$(dirname "$kelvane_defaults")"
printf '{"kelvaneWalkEnabled": true, "kelvaneSaverClock": true, "kelvaneLanguage": "en"}\n' \
  >"$kelvane_defaults"
# The user's own settings; Kelvane adds its saver and keeps all of them.
printf 'timeout:\t0:30:00\nlock:\t\tFalse\nsplash:\t\tFalse\nfade:\t\tFalse\nunfade:\t\tFalse\nmode:\t\tone\nselected:\t0\n' \
  >"$HOME/.xscreensaver"
cp "$HOME/.xscreensaver" "$out/xscreensaver-before"

# 1. A launch by the user installs the saver and registers it.
start_kelvane
wait_for 15 "the saver installed in the user's folder" test -x "$installed"
wait_for 5 "the saver on XScreenSaver's list" grep -qF "$installed --root" "$HOME/.xscreensaver"
cmp -s "$HOME/.xscreensaver.kelvane-backup" "$out/xscreensaver-before" ||
  fail "the backup is not the file as it was"
# The file had no list: the list is added after everything, which stays as it was.
head -c "$(stat -c %s "$out/xscreensaver-before")" "$HOME/.xscreensaver" |
  cmp -s - "$out/xscreensaver-before" || fail "other settings of ~/.xscreensaver changed"

# 2. The saver in a window of someone else's, as a settings preview runs it.
xev -geometry 860x360+40+40 -name kelvane-saver-host >/dev/null &
host=$!
pids+=("$host")
wait_for 5 "the host window" xdotool search --name '^kelvane-saver-host$'
window="$(xdotool search --name '^kelvane-saver-host$' | head -1)"
"$installed" --window-id "$window" >"$out/saver-window.log" 2>&1 &
hack=$!
pids+=("$hack")
# It asks at start; Kelvane answers with its walk settings, which the saver keeps.
wait_for 10 "Kelvane's answer kept by the saver" saver_settings_are '1|en|0|1'
sleep 4
read -r wx wy ww wh <<<"$(window_geometry "$(printf '0x%x' "$window")")"
"$KELVANE_TOOLS_DIR/kelvane-screenshot" "$out/saver-window.png" "$wx" "$wy" "$ww" "$wh"
note "screenshot: $out/saver-window.png"
[ "$(bright_pixels "$wx" "$wy" "$ww" "$wh")" -ge 1 ] || fail "no clock or snow in the window"
# Switching the walk off in Kelvane's settings window reaches the running saver.
settings_window() { kelvane_settings_window "$kelvane"; }
wait_for 10 "Kelvane's settings window" settings_window
read -r sx sy _ _ <<<"$(window_geometry "$(settings_window)")"
xdotool mousemove $((sx + 30)) $((sy + 457)) click 1 # Winter walk with dog
wait_for 5 "the walk switched off at the running saver" saver_settings_are '0|en|0|1'
stop_process "$hack"
stop_process "$host"

# 3. The real daemon runs the saver when activated.
xscreensaver -no-splash >"$out/xscreensaver.log" 2>&1 &
daemon=$!
pids+=("$daemon")
wait_for 10 "XScreenSaver" xscreensaver-command -version
xscreensaver-command -activate >/dev/null
wait_for 10 "the saver run by XScreenSaver" pgrep -u "$(id -u)" -x kelvane-saver
sleep 5
screenshot "$out/saver-1.png"
sleep 1
screenshot "$out/saver-2.png"
note "screenshots: $out/saver-1.png, saver-2.png"
! cmp -s "$out/saver-1.png" "$out/saver-2.png" || fail "nothing moves on the saver's screen"
read -r r g b <<<"$(pixel 960 900)"
[ "$r $g $b" != "53 80 110" ] || fail "the desktop shows instead of the saver"
[ "$(bright_pixels 0 0 1920 1080)" -ge 1 ] || fail "no clock or snow on the saver's screen"

# 4. German in Kelvane reaches the saver the daemon runs (the saver holds the pointer and
# keyboard, so the language is changed in the settings file and Kelvane started again).
stop_process "$kelvane"
sed -i 's/"kelvaneLanguage": *"en"/"kelvaneLanguage": "de"/' "$kelvane_defaults"
start_kelvane --kelvane-login
wait_for 10 "the new settings at the running saver" saver_settings_are '0|de|0|1'
sleep 2
screenshot "$out/saver-german.png"
note "screenshot: $out/saver-german.png"
xscreensaver-command -exit >/dev/null || true
note "passed"
