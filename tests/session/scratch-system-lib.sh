# shellcheck shell=bash
# For end-to-end tests that install the wake helper for real: a private mount namespace in
# which /usr/local/bin, /etc/systemd/system, /var/lib, /var/log and /usr/local/lib are scratch
# folders (the last three over the machine's own), so the machine's own folders stay
# untouched (an ordinary user gets a user namespace for that).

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
  mkdir -p "$scratch"/{bin,units}
  mount --bind "$scratch/bin" /usr/local/bin
  mount --bind "$scratch/units" /etc/systemd/system
  local folder name
  for folder in /var/lib /var/log /usr/local/lib; do
    name=${folder//\//-}
    mkdir -p "$scratch/upper$name" "$scratch/work$name"
    mount -t overlay overlay \
      -o "lowerdir=$folder,upperdir=$scratch/upper$name,workdir=$scratch/work$name" "$folder"
  done
}
