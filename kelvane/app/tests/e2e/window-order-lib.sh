# shellcheck shell=bash
# The order of Kelvane's windows on one window manager, checked as a person would meet it
# (source after tests/session/desktop-lib.sh and overlay-lib.sh, then call
# check_window_order). With the walk, the sled and all three desklets on, from the start,
# through a second launch, a shower, another launch during it, About, the preview, Apply
# wallpaper, a monitor unplugged and plugged again and "Show desktop" and back, the server's
# stacking order always reads, bottom first:
#   other programs' desktop windows < weather overlays < desklet cards < ordinary windows
# with every dock snow window just above its dock; screenshots show no flake, cloud or
# traveller over the settings window or a card, and clicks still reach both.
#
# The manager's script may define, before calling check_window_order:
#   capture_screen FILE                  the whole screen as PNG (default: from the X root)
#   click_at X Y [BUTTON]                a click in root coordinates (default: xdotool)
#   press_key KEY                        a key press (default: xdotool)
#   after_first_checks                   run once the first shower was checked (e.g. start
#                                        a desktop-icons window)
#   unplug_right_monitor, plug_right_monitor
#                                        the right-hand monitor off and on again (default:
#                                        the virtual desktop's DUMMY1)
# and may set kelvane_runner to the
# words that run a program as the desktop's user, and desktop_owner to the user:group that
# owns the desktop's home.

order_shots="$KELVANE_SESSION_DIR/window-order"
mkdir -p "$order_shots"

declare -F capture_screen >/dev/null || capture_screen() { screenshot "$1"; }
declare -F click_at >/dev/null || click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
declare -F press_key >/dev/null || press_key() { xdotool key "$1"; }
declare -F after_first_checks >/dev/null || after_first_checks() { :; }
declare -F unplug_right_monitor >/dev/null || unplug_right_monitor() { unplug_monitor DUMMY1; }
declare -F plug_right_monitor >/dev/null ||
  plug_right_monitor() { plug_monitor DUMMY1 1280x1024_60 DUMMY0; }
[ -n "${kelvane_runner+set}" ] || kelvane_runner=()

# Kelvane's own wallpaper on the left monitor, so that the walkers and the sled cross it; the
# cards opaque and without clock or date (nothing on them changes by itself), placed where
# the clouds come in: the system and load cards at the top left of the left monitor, the
# alarm card at the top left of the right one.
prepare_window_order_desktop() {
  local own="$KELVANE_BUNDLE_DIR/Contents/Resources/Kelvane-Mac-16x9.png"
  "$KELVANE_TOOLS_DIR/kelvane-root-background" --kelvane 35506e "$own" 0 0 1920 1080 2>/dev/null || true
  mkdir -p "$XDG_DATA_HOME/local.kelvane.app" "$XDG_CONFIG_HOME/kelvane"
  printf '{"DUMMY0": "%s"}\n' "$own" >"$XDG_DATA_HOME/local.kelvane.app/desktop-pictures.json"
  cat >"$XDG_CONFIG_HOME/kelvane/defaults.json" <<'EOF'
{"kelvaneLanguage": "en", "kelvaneWalkEnabled": true, "kelvaneSledEnabled": true,
 "desklet.system.enabled": true, "desklet.load.enabled": true, "desklet.alarm.enabled": true,
 "desklet.system.position": "{40, 674}", "desklet.load.position": "{440, 840}",
 "desklet.alarm.position": "{1960, 900}",
 "desklet.system.opacity": 100, "desklet.load.opacity": 100, "desklet.alarm.opacity": 100,
 "desklet.system.clock": false, "desklet.system.date": false,
 "desklet.alarm.clock": false, "desklet.alarm.date": false,
 "durationMin": 150, "durationMax": 150}
EOF
  if [ -n "${desktop_owner:-}" ]; then chown -R "$desktop_owner" "$HOME" "$order_shots"; fi
}

root_window_id() {
  xwininfo -root | awk '/Window id:/ { print $4 }'
}

# The child of the root that holds WINDOW: the window manager's frame, or the window itself.
top_level_of() {
  local window="$1" root parent
  root="$(root_window_id)"
  while :; do
    parent="$(xwininfo -tree -id "$window" 2>/dev/null | awk '/Parent window id:/ { print $4 }')"
    [ -n "$parent" ] || return 1
    if [ $((parent)) -eq $((root)) ]; then
      printf '0x%x\n' $((window))
      return 0
    fi
    window="$parent"
  done
}

# The root's children, bottom first, as the server stacks them.
stacking_bottom_first() {
  xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }' | tac |
    while read -r window; do printf '0x%x\n' $((window)); done
}

# Place of WINDOW's top-level in the stacking (0 = bottom) of the list in $stack.
stack_place() {
  local frame
  frame="$(top_level_of "$1")" || return 1
  awk -v frame="$frame" '$1 == frame { print NR - 1; exit }' <<<"$stack"
}

window_types() { window_property "$1" _NET_WM_WINDOW_TYPE; }

# Windows of the Kelvane process on screen, by role, as hex ids: viewable, and not hidden by
# the window manager (mutter keeps hidden windows mapped, stacked beneath its own).
kelvane_windows_of_role() {
  local role="$1" window name types
  for window in $(xdotool search --onlyvisible --pid "$kelvane" 2>/dev/null); do
    window="$(printf '0x%x' "$window")"
    [[ "$(window_property "$window" _NET_WM_STATE)" != *_NET_WM_STATE_HIDDEN* ]] || continue
    types="$(window_types "$window")"
    name="$(window_property "$window" WM_NAME)"
    case "$role" in
      overlay) [[ $types == *_NET_WM_WINDOW_TYPE_DESKTOP* ]] || continue ;;
      card) [[ $types == *_NET_WM_WINDOW_TYPE_UTILITY* ]] || continue ;;
      dock-snow) [ "$name" = '"Kelvane Dock Snow"' ] || continue ;;
      ordinary)
        [[ $types == *_NET_WM_WINDOW_TYPE_NORMAL* || $types == *_NET_WM_WINDOW_TYPE_DIALOG* ]] ||
          continue
        [ "$name" != '"Kelvane Dock Snow"' ] || continue
        ;;
    esac
    echo "$window"
  done
}

# Other programs' desktop-type windows (a desktop-icons window) that are on screen.
foreign_desktop_windows() {
  local window
  for window in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' ' '); do
    [[ "$(window_types "$window")" == *_NET_WM_WINDOW_TYPE_DESKTOP* ]] || continue
    [ "$(window_property "$window" _NET_WM_PID)" != "$kelvane" ] || continue
    viewable_windows "$window"
  done
}

# Fails unless every window of the lower list lies below every window of the upper one.
expect_below() {
  local what="$1" lower="$2" upper="$3" low high low_place high_place
  for low in $lower; do
    low_place="$(stack_place "$low")" || continue
    [ -n "$low_place" ] || continue
    for high in $upper; do
      high_place="$(stack_place "$high")" || continue
      [ -n "$high_place" ] || continue
      [ "$low_place" -lt "$high_place" ] ||
        fail "$what: $low ($low_place) is not below $high ($high_place); stacking: $(tr '\n' ' ' <<<"$stack")"
    done
  done
}

# The window the stacking holds just below WINDOW's top-level is a dock's.
expect_just_above_dock() {
  local snow="$1" place below client
  place="$(stack_place "$snow")" || return 0
  [ -n "$place" ] || return 0 # made after the stacking was read
  [ "$place" -gt 0 ] || fail "dock snow window $snow is at the bottom of the stacking"
  below="$(sed -n "${place}p" <<<"$stack")"
  for client in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' ' '); do
    [[ "$(window_types "$client")" == *_NET_WM_WINDOW_TYPE_DOCK* ]] || continue
    [ "$(top_level_of "$client")" = "$below" ] && return 0
  done
  fail "dock snow window $snow is not just above a dock (below it: $below)"
}

# The lines of a list on one line.
words() { tr '\n' ' ' <<<"$1"; }

# check_stacking MOMENT : the order read from the server at that moment.
check_stacking() {
  local moment="$1" desktops overlays cards ordinary snows snow
  desktops="$(foreign_desktop_windows)"
  overlays="$(kelvane_windows_of_role overlay)"
  cards="$(kelvane_windows_of_role card)"
  ordinary="$(kelvane_windows_of_role ordinary)"
  snows="$(kelvane_windows_of_role dock-snow)"
  stack="$(stacking_bottom_first)"
  note "$moment: desktop windows [$(words "$desktops")] overlays [$(words "$overlays")]" \
    "cards [$(words "$cards")] ordinary [$(words "$ordinary")]"
  expect_below "$moment, desktop window under overlay" "$desktops" "$overlays"
  expect_below "$moment, overlay under card" "$overlays" "$cards"
  expect_below "$moment, card under ordinary window" "$cards" "$ordinary"
  expect_below "$moment, overlay under ordinary window" "$overlays" "$ordinary"
  for snow in $snows; do
    expect_just_above_dock "$snow"
  done
}

# cut_window FILE WINDOW HEIGHT OUT : the on-screen pixels of a window's top HEIGHT points,
# inset past its rounded corners, cut from FILE.
cut_window() {
  local file="$1" window="$2" height="$3" out="$4" x y w h
  read -r x y w h < <(window_geometry "$window")
  [ "$height" -le $((h - 24)) ] || height=$((h - 24))
  "$KELVANE_TOOLS_DIR/kelvane-screenshot" --from "$file" "$out" $((x + 12)) $((y + 12)) \
    $((w - 24)) "$height"
}

card_named() {
  local window
  for window in $(kelvane_windows_of_role card); do
    [ "$(window_property "$window" WM_NAME)" = "\"$1\"" ] && echo "$window" && return 0
  done
  return 1
}

# The parts of the settings window and of the cards that do not change by themselves (the
# settings window's dock line and status line do, and so do the system card's lower facts and
# the load card), with the height compared from their tops.
compared_windows() {
  echo "settings $(settings_window) 330"
  echo "system $(card_named "System information") 110"
  echo "alarm $(card_named "Alarm clock") 200"
}

take_references() {
  local full="$order_shots/reference.png" name window
  capture_screen "$full"
  while read -r name window height; do
    cut_window "$full" "$window" "$height" "$order_shots/reference-$name.png"
  done < <(compared_windows)
}

# expect_untouched MOMENT : the windows look as they did without weather.
expect_untouched() {
  local moment="$1" full="$order_shots/$1.png" name window
  capture_screen "$full"
  while read -r name window height; do
    cut_window "$full" "$window" "$height" "$order_shots/$moment-$name.png"
    cmp -s "$order_shots/reference-$name.png" "$order_shots/$moment-$name.png" ||
      fail "$moment: something is drawn over the $name window (see $order_shots/$moment-$name.png)"
  done < <(compared_windows)
}

# The weather is really on screen: clouds over the upper left of each monitor, against a
# screenshot from before the shower.
weather_shows() {
  local shot="$order_shots/weather.png"
  capture_screen "$shot"
  [ "$(weather_changes 0 1920 1080 "$order_shots/calm.png" "$shot")" -gt 0 ] &&
    [ "$(weather_changes 1920 1280 1024 "$order_shots/calm.png" "$shot")" -gt 0 ]
}

has_card_menu() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$kelvane" 2>/dev/null); do
    [[ "$(window_types "$(printf '0x%x' "$window")")" == *_NET_WM_WINDOW_TYPE_POPUP_MENU* ]] &&
      return 0
  done
  return 1
}
no_card_menu() { ! has_card_menu; }

# The settings window: Kelvane's ordinary window titled as the program (its width follows a
# long status line).
settings_window() {
  local window
  for window in $(kelvane_windows_of_role ordinary); do
    [ "$(window_property "$window" WM_NAME)" = '"Kelvane"' ] && echo "$window" && return 0
  done
  return 1
}

# settings_click X Y : a click at a point of the settings window's content.
settings_click() {
  local window x y _
  window="$(settings_window)" || fail "the settings window is gone"
  read -r x y _ _ < <(window_geometry "$window")
  click_at $((x + $1)) $((y + $2))
}

# shellcheck disable=SC2317 # called through wait_for
has_cards() { [ "$(kelvane_windows_of_role card | wc -l)" -eq 3 ]; }
# shellcheck disable=SC2317 # called through wait_for
has_overlay() { [ -n "$(kelvane_windows_of_role overlay)" ]; }

window_named() {
  local window
  window="$(xdotool search --all --onlyvisible --pid "$kelvane" --name "$1" 2>/dev/null | head -1)"
  [ -n "$window" ] && printf '0x%x\n' "$window"
}
no_window_named() { ! window_named "$1" >/dev/null; }

# close_window PATTERN : closes the window as its title bar's close button does.
close_window() {
  wmctrl -i -c "$(window_named "$1")"
  wait_for 5 "the window $1 to close" no_window_named "$1"
}

check_window_order() {
  local kelvane_program
  kelvane_program="$(kelvane_executable)"
  prepare_window_order_desktop
  "${kelvane_runner[@]}" "$kelvane_program" --kelvane-login >"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 &
  kelvane=$!
  trap 'stop_process $kelvane' EXIT
  wait_for 15 "three cards" has_cards
  wait_for 15 "the walk's overlay" has_overlay
  check_stacking "start with the walk"

  note "second launch"
  "${kelvane_runner[@]}" "$kelvane_program" >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 ||
    fail "the second launch failed"
  wait_for 10 "the settings window" settings_window
  # Away from the windows, so that no tooltip or hover changes them.
  xdotool mousemove 1700 700 2>/dev/null || true
  sleep 1
  check_stacking "settings window shown"

  # The clicked button keeps the focus ring: the pictures are taken after the click, before
  # the clouds that drift in from the left edge reach the windows.
  note "a click on the settings window's Snow button"
  capture_screen "$order_shots/calm.png"
  settings_click 75 106
  xdotool mousemove 1700 700 2>/dev/null || true
  sleep 0.3
  take_references
  wait_for 20 "weather on both monitors" weather_shows
  sleep 15
  check_stacking "shower"
  # Each from its monitor's top (a manager that keeps windows off its top bar would push a
  # kept-below one down), but for the bottom row.
  expect_equal "$(kelvane_overlay_geometries "$kelvane" | tr '\n' ';')" \
    "0 0 1920 1079;1920 0 1280 1023;" "overlay geometries"
  expect_untouched shower

  note "another launch with --shower during the shower"
  "${kelvane_runner[@]}" "$kelvane_program" --shower >>"$KELVANE_SESSION_DIR/kelvane.log" 2>&1 ||
    fail "the launch failed"
  sleep 3
  check_stacking "launch during the shower"
  expect_untouched launch-during-shower
  after_first_checks
  sleep 2
  check_stacking "after the desktop's own changes"
  expect_untouched desktop-changed

  note "a right click on the system card opens its menu"
  local x y
  read -r x y _ _ < <(window_geometry "$(card_named "System information")")
  click_at $((x + 100)) $((y + 60)) 3
  wait_for 5 "the card's menu" has_card_menu
  capture_screen "$order_shots/card-menu.png"
  # A click beside the menu closes it, as a person does.
  click_at 1500 950
  wait_for 5 "the card's menu to close" no_card_menu

  note "About"
  settings_click 425 458
  wait_for 10 "the About window" window_named '^Kelvane [0-9.]+$'
  sleep 1
  check_stacking "About shown"
  close_window '^Kelvane [0-9.]+$'
  note "the saver preview"
  settings_click 436 385
  wait_for 10 "the preview" window_named 'Vorschau|preview'
  sleep 1
  check_stacking "preview shown"
  close_window 'Vorschau|preview'
  note "Apply wallpaper"
  settings_click 103 385
  sleep 3
  check_stacking "wallpaper applied"

  note "unplugging and plugging the right monitor"
  unplug_right_monitor
  sleep 3
  check_stacking "monitor unplugged"
  plug_right_monitor
  sleep 4
  check_stacking "monitor plugged again"

  note "Show desktop and back"
  wmctrl -k on
  sleep 2
  capture_screen "$order_shots/show-desktop.png"
  check_stacking "showing the desktop"
  wmctrl -k off
  sleep 2
  check_stacking "back from the desktop"
  expect_untouched back-from-desktop
  note "screenshots in $order_shots"
}
