#!/bin/bash
# Installs the alarm clock's wake helper: the executable, its systemd unit and the shared
# data folder; then enables and starts the service. Safe to run again (it updates).
#
# Usage: install.sh [--root DIR] [--no-systemctl] HELPERS_DIR
#   HELPERS_DIR   the folder holding TockwellWakeHelper and local.tockwell.wake-helper.service
#   --root DIR    install below DIR instead of / (also $TOCKWELL_HELPER_ROOT); systemctl then
#                 only enables the unit inside DIR
#   --no-systemctl  do not call systemctl at all
set -euo pipefail

# shellcheck source=script-options.sh
source "$(dirname "${BASH_SOURCE[0]}")/script-options.sh"
read_options "$@"
((${#operands[@]} == 1)) || fail "usage: install.sh [--root DIR] [--no-systemctl] HELPERS_DIR"
helpers=${operands[0]}

for file in TockwellWakeHelper "$label.service"; do
    [[ -f $helpers/$file ]] || fail "missing $helpers/$file"
done

binaries=$root/usr/local/bin
units=$root/etc/systemd/system
data=$root/var/lib/tockwell

# Copy beside the target and rename, so a running helper is never overwritten in place.
place() {
    local source=$1 target=$2 mode=$3
    install -d -m 0755 "$(dirname "$target")"
    install -m "$mode" "$source" "$target.new"
    mv -f "$target.new" "$target"
    echo "Installed $target"
}

place "$helpers/TockwellWakeHelper" "$binaries/TockwellWakeHelper" 0755
place "$helpers/$label.service" "$units/$label.service" 0644

# The user's alarm clock writes the schedule here and the root helper logs here.
install -d -m 0755 "$data"
chmod 0777 "$data"
echo "Prepared the data folder $data"

if [[ $use_systemctl == no ]]; then
    echo "Did not call systemctl (--no-systemctl)"
elif [[ -n $root ]]; then
    systemctl --root="$root" enable "$label.service"
    echo "Enabled $label.service below $root"
else
    systemctl daemon-reload
    systemctl enable "$label.service"
    systemctl restart "$label.service"
    echo "Enabled and started $label.service"
fi
