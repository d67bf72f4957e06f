# Sourced by install.sh and uninstall.sh: the service's name, where things go, failure
# reporting and the one option both take. read_options sets $root, $use_systemctl and the
# array $operands.
# shellcheck shell=bash disable=SC2034  # the variables are for the sourcing scripts

label=local.tockwell.wake-helper
script_name=$(basename "$0")

fail() {
    echo "$script_name: $*" >&2
    exit 1
}

# Run as root through pkexec, neither script takes a path from its caller. Tests install
# below a scratch root named by $TOCKWELL_HELPER_ROOT, which pkexec does not pass on; then
# systemctl only changes the units inside that root.
read_options() {
    root="${TOCKWELL_HELPER_ROOT:-}"
    use_systemctl=yes
    operands=()
    while (($# > 0)); do
        case "$1" in
        --no-systemctl)
            use_systemctl=no
            shift
            ;;
        -*) fail "unknown option $1" ;;
        *)
            operands+=("$1")
            shift
            ;;
        esac
    done
    [[ -n $root || $EUID -eq 0 ]] || fail "must run as root"
    root=${root%/}
    binaries=$root/usr/local/bin
    units=$root/etc/systemd/system
    # A manual install keeps its own uninstaller here, so the helper can go without the bundle.
    tools=$root/usr/local/lib/tockwell-wake-helper
    # The Debian package ships the helper and this unit itself.
    packaged_unit=$root/usr/lib/systemd/system/$label.service
    # The user's alarm clock writes the schedule here; root's log has a folder of its own.
    data=$root/var/lib/tockwell
    logs=$root/var/log/tockwell
}

# Whether systemd runs this machine (not so in a scratch root, a chroot or a container):
# without it systemctl can only change which units start at boot.
systemd_running() {
    [[ -z $root && -d /run/systemd/system ]]
}

# remove_files PREFIX FILE... : removes each file (a link itself, never what it names) and
# says so, beginning with PREFIX; with PREFIX "Removed", also says which were absent.
remove_files() {
    local prefix=$1 file
    shift
    for file in "$@"; do
        if [[ -e $file || -L $file ]]; then
            rm -f -- "$file"
            echo "$prefix $file"
        elif [[ $prefix == Removed ]]; then
            echo "Already absent: $file"
        fi
    done
}

# systemctl on the unit files alone: the machine's, or those inside the scratch root.
offline_systemctl() {
    systemctl --root="${root:-/}" "$@"
}
