# Sourced by install.sh and uninstall.sh: the service's name, failure reporting and the
# options both take. read_options sets $root, $use_systemctl and the array $operands.
# shellcheck shell=bash disable=SC2034  # the variables are for the sourcing scripts

label=local.tockwell.wake-helper
script_name=$(basename "$0")

fail() {
    echo "$script_name: $*" >&2
    exit 1
}

read_options() {
    root="${TOCKWELL_HELPER_ROOT:-}"
    use_systemctl=yes
    operands=()
    while (($# > 0)); do
        case "$1" in
        --root)
            if (($# < 2)) || [[ -z $2 ]]; then
                fail "--root needs a folder"
            fi
            root=$2
            shift 2
            ;;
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
}
