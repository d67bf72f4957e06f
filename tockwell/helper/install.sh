#!/bin/bash
# Installs the alarm clock's wake helper that lies beside this script in the same bundle: the
# executable, its systemd unit and an uninstaller; prepares the shared data folder and the
# log folder; then enables and starts the service. When the Debian package ships the helper,
# only its unit is enabled and started. Safe to run again (it updates).
#
# Usage: install.sh [--no-systemctl]
#   --no-systemctl  do not call systemctl at all
set -euo pipefail

here=$(dirname "$(realpath -e "${BASH_SOURCE[0]}")")
# shellcheck source=script-options.sh
source "$here/script-options.sh"
read_options "$@"
((${#operands[@]} == 0)) ||
    fail "usage: install.sh [--no-systemctl] (it installs the helper that lies beside it)"

owner_of() { stat -c %u -- "$1"; }

# Refuses a link, anything but a plain file, and (trusted=root) a file that anyone but root
# could have changed, through it or one of its folders.
check_source() {
    local file=$1 trusted=$2
    [[ ! -L $file ]] || fail "refusing $file: it is a symbolic link"
    [[ -f $file ]] || fail "missing $file"
    if [[ $trusted == root ]]; then
        local path=$file
        while :; do
            [[ $(owner_of "$path") == 0 && -z $(find "$path" -maxdepth 0 -perm /022) ]] ||
                fail "refusing $file: $path may be changed by others than root"
            [[ $path == / || $path == "$root" ]] && break
            path=$(dirname "$path")
        done
    fi
}

# Creates or corrects a folder without following a link planted in its place.
prepare_folder() {
    local folder=$1 mode=$2
    [[ ! -L $folder ]] || fail "refusing $folder: it is a symbolic link"
    mkdir -p -- "$(dirname "$folder")"
    [[ -d $folder ]] || mkdir -m "$mode" -- "$folder"
    [[ ! -L $folder && -d $folder ]] || fail "refusing $folder: not a folder"
    ((EUID != 0)) || chown -h 0:0 -- "$folder"
    chmod "$mode" -- "$folder"
}

# Copy beside the target and rename, so a running helper is never overwritten in place.
place() {
    local source=$1 target=$2 mode=$3
    install -d -m 0755 "$(dirname "$target")"
    install -m "$mode" "$source" "$target.new"
    mv -f "$target.new" "$target"
    echo "Installed $target"
}

if [[ -e $packaged_unit ]]; then
    executable=$(sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$packaged_unit")
    check_source "$packaged_unit" root
    check_source "$root$executable" root
    # An earlier copy in /etc would hide the package's unit.
    remove_files "Removed the earlier copy" "$units/$label.service" "$binaries/TockwellWakeHelper"
    echo "Using the packaged $packaged_unit"
else
    # A bundle installed for every user (below /usr or /opt) must be root's alone; a manual
    # install in a home folder is the user's own.
    trust=anyone
    [[ $here != "$root"/usr/* && $here != "$root"/opt/* ]] || trust=root
    for file in TockwellWakeHelper "$label.service" uninstall.sh script-options.sh; do
        check_source "$here/$file" "$trust"
    done
    place "$here/TockwellWakeHelper" "$binaries/TockwellWakeHelper" 0755
    place "$here/$label.service" "$units/$label.service" 0644
    place "$here/uninstall.sh" "$tools/uninstall.sh" 0755
    place "$here/script-options.sh" "$tools/script-options.sh" 0644
fi

# Every user's alarm clock may create the schedule here, and only its owner may then change
# or remove it (the sticky bit).
prepare_folder "$data" 1777
echo "Prepared the data folder $data"
prepare_folder "$logs" 0755
echo "Prepared the log folder $logs"

if [[ $use_systemctl == no ]]; then
    echo "Did not call systemctl (--no-systemctl)"
elif systemd_running; then
    systemctl daemon-reload
    systemctl enable "$label.service"
    systemctl restart "$label.service"
    echo "Enabled and started $label.service"
else
    offline_systemctl enable "$label.service"
    echo "Enabled $label.service below ${root:-/} (systemd starts it at the next boot)"
fi
