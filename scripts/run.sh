#!/usr/bin/env bash
# Builds Kelvane and runs it with a snow shower starting at once.
# On a desktop (DISPLAY reachable) it runs there until you quit it from its tray menu or
# press Ctrl+C. Without a display it runs inside the project's virtual desktop for a while
# and leaves screenshots in ./screenshots (KELVANE_RUN_SECONDS sets how long, default 30).
# Further arguments go to Kelvane. It installs and builds only what running needs (the
# programs, and the virtual desktop when there is no display); scripts/test.sh the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

# A display that answers; where xdpyinfo is not installed, DISPLAY alone decides.
display_reachable() {
  [ -n "${DISPLAY:-}" ] || return 1
  if command -v xdpyinfo >/dev/null; then
    xdpyinfo >/dev/null 2>&1
  fi
}

if display_reachable; then
  scripts/install-deps.sh --programs
  on_display=true
else
  scripts/install-deps.sh --virtual-desktop
  on_display=false
fi
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"

build_dir="$PWD/build/run"
kelvane="$build_dir/Kelvane.app/Contents/bin/Kelvane"

if [ "$on_display" = true ]; then
  exec "$kelvane" --shower "$@"
fi

screenshots="$PWD/screenshots"
mkdir -p "$screenshots"
echo "run: no display; running Kelvane in the virtual desktop, screenshots go to $screenshots"
export KELVANE_BUILD_DIR="$build_dir"
# The script runs in the desktop's shell, so its variables expand there.
# shellcheck disable=SC2016
exec tests/session/virtual-desktop.sh run --dock -- bash -c '
  set -u
  kelvane="$1" screenshots="$2" seconds="$3"
  shift 3
  "$kelvane" --shower "$@" &
  pid=$!
  for ((elapsed = 5; elapsed <= seconds; elapsed += 5)); do
    sleep 5
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "run: Kelvane ended early" >&2
      exit 1
    fi
    "$KELVANE_TOOLS_DIR/kelvane-screenshot" "$screenshots/kelvane-${elapsed}s.png"
    echo "run: $screenshots/kelvane-${elapsed}s.png"
  done
  kill -TERM "$pid"
  wait "$pid" || true
' _ "$kelvane" "$screenshots" "${KELVANE_RUN_SECONDS:-30}" "$@"
