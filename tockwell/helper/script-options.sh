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

# systemctl for the machine, or for the units inside the scratch root.
run_systemctl() {
    if [[ -n $root ]]; then
        systemctl --root="$root" "$@"
    else
        systemctl "$@"
    fi
}
