# shellcheck shell=bash
# For end-to-end tests that install the wake helper for real: a private mount namespace in
# which /usr/local/bin, /etc/systemd/system and /var/lib are scratch folders, so the machine's
# own folders stay untouched (an ordinary user gets a user namespace for that).

# run_in_private_mounts "$@" : re-runs the calling script inside the namespace, once.
run_in_private_mounts() {
  if [[ ${WAKE_TEST_ISOLATED:-} != yes ]]; then
    local namespace=(--mount --propagation private)
    ((EUID == 0)) || namespace=(--user --map-root-user "${namespace[@]}")
    exec unshare "${namespace[@]}" env WAKE_TEST_ISOLATED=yes "$0" "$@"
  fi
}

# mount_scratch_system_folders SCRATCH : the scratch folders live below SCRATCH.
mount_scratch_system_folders() {
  local scratch="$1"
  mkdir -p "$scratch"/{bin,units,lib-upper,lib-work}
  mount --bind "$scratch/bin" /usr/local/bin
  mount --bind "$scratch/units" /etc/systemd/system
  mount -t overlay overlay \
    -o "lowerdir=/var/lib,upperdir=$scratch/lib-upper,workdir=$scratch/lib-work" /var/lib
}
