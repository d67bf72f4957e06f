#!/bin/bash
# Removes the alarm clock's wake helper: stops and disables the service and deletes what a
# manual install copied (executable, unit, this uninstaller); a helper that the Debian package
# ships is only disabled. The data folder with the schedule stays for the alarm clock. Safe to
# run again, from the bundle or from /usr/local/lib/tockwell-wake-helper.
#
# Usage: uninstall.sh [--no-systemctl]
#   --no-systemctl  do not call systemctl at all
set -euo pipefail

# shellcheck source=script-options.sh
source "$(dirname "$(realpath -e "${BASH_SOURCE[0]}")")/script-options.sh"
read_options "$@"
((${#operands[@]} == 0)) || fail "usage: uninstall.sh [--no-systemctl]"

unit=$units/$label.service
executable=$binaries/TockwellWakeHelper

if [[ $use_systemctl == no ]]; then
    echo "Did not call systemctl (--no-systemctl)"
elif systemd_running; then
    if systemctl cat "$label.service" >/dev/null 2>&1; then
        systemctl disable --now "$label.service"
        echo "Stopped and disabled $label.service"
    fi
elif [[ -e $unit || -e $packaged_unit ]]; then
    offline_systemctl disable "$label.service"
    echo "Disabled $label.service below ${root:-/}"
fi

remove_files Removed "$unit" "$executable" "$tools/uninstall.sh" "$tools/script-options.sh"
rmdir -- "$tools" 2>/dev/null || true

if [[ $use_systemctl == yes ]] && systemd_running; then
    systemctl daemon-reload
fi
echo "Kept the data folder $data"
