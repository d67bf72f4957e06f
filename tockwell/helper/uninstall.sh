#!/bin/bash
# Removes the alarm clock's wake helper: stops and disables the service and deletes its
# executable and unit. The data folder with the schedule stays for the alarm clock. Safe to
# run again.
#
# Usage: uninstall.sh [--root DIR] [--no-systemctl]
#   --root DIR      remove below DIR instead of / (also $TOCKWELL_HELPER_ROOT)
#   --no-systemctl  do not call systemctl at all
set -euo pipefail

# shellcheck source=script-options.sh
source "$(dirname "${BASH_SOURCE[0]}")/script-options.sh"
read_options "$@"
((${#operands[@]} == 0)) || fail "usage: uninstall.sh [--root DIR] [--no-systemctl]"

unit=$root/etc/systemd/system/$label.service
executable=$root/usr/local/bin/TockwellWakeHelper

if [[ $use_systemctl == no ]]; then
    echo "Did not call systemctl (--no-systemctl)"
elif [[ -n $root ]]; then
    if [[ -e $unit ]]; then
        systemctl --root="$root" disable "$label.service"
        echo "Disabled $label.service below $root"
    fi
elif systemctl cat "$label.service" >/dev/null 2>&1; then
    systemctl disable --now "$label.service"
    echo "Stopped and disabled $label.service"
fi

for file in "$unit" "$executable"; do
    if [[ -e $file || -L $file ]]; then
        rm -f "$file"
        echo "Removed $file"
    else
        echo "Already absent: $file"
    fi
done

if [[ $use_systemctl == yes && -z $root ]]; then
    systemctl daemon-reload
fi
echo "Kept the data folder $root/var/lib/tockwell"
