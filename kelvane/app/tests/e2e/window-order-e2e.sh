#!/usr/bin/env bash
# Kelvane's windows in their order on a window manager of the virtual desktop that needs
# nothing of its own (openbox with picom, KWin): the weather below the cards, the cards below
# every ordinary window (window-order-lib.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../../../tests/session/desktop-lib.sh
source "$KELVANE_SOURCE_DIR/tests/session/desktop-lib.sh"
# shellcheck source=overlay-lib.sh
source "$here/overlay-lib.sh"
# shellcheck source=window-order-lib.sh
source "$here/window-order-lib.sh"

check_window_order
note "passed"
