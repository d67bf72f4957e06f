#!/usr/bin/env bash
# Taskbars show Kelvane's snowflake for its windows (_NET_WM_ICON): the launcher's icon from
# the icon theme where it is installed, else the bundle's picture, as when Kelvane runs from
# its build.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
source "$here/overlay-lib.sh"

mkdir -p "$XDG_CONFIG_HOME/kelvane"
echo '{"kelvaneLanguage": "en"}' >"$XDG_CONFIG_HOME/kelvane/defaults.json"
kelvane=
trap 'stop_process "$kelvane"' EXIT

# settings_window_icons DATA_DIRS: the icon sizes of the settings window a launch shows.
settings_window_icons() {
  XDG_DATA_DIRS="$1" "$(kelvane_executable)" >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
  kelvane=$!
  wait_for 10 "the settings window" kelvane_settings_window "$kelvane" >&2
  local window
  window=$(kelvane_settings_window "$kelvane")
  wait_for 5 "the window's icon" sh -c "xprop -id $window _NET_WM_ICON | grep -q '='" >&2
  window_icon_sizes "$window"
  stop_process "$kelvane"
}

# An installed theme with the launcher's icon in one size only, so that its use shows (a
# window without an icon of its own gets GTK's generic one, 48 pixels).
theme="$KELVANE_SESSION_DIR/share/icons/hicolor/64x64/apps"
mkdir -p "$theme"
cp "$KELVANE_BUILD_DIR/icons/hicolor/64x64/apps/local.kelvane.app.png" "$theme/"
from_theme=$(settings_window_icons "$KELVANE_SESSION_DIR/share:/usr/share")
expect_equal "$from_theme" 64x64 "the icons from the icon theme"
from_bundle=$(settings_window_icons /usr/share)
expect_equal "$from_bundle" "16x16 24x24 32x32 48x48 64x64 128x128" \
  "the icons from the bundle's picture"
note "passed"
