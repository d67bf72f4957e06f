#!/usr/bin/env bash
# The Debian package as a packager checks it: CPack builds it from this build's install
# rules, lintian finds no error, its AppStream metainfo validates, and the unpacked
# package runs `kelvane --version` and `tockwell --version`. Only in CI (CI=true), never on
# a person's machine, is it also installed with dpkg, run from /usr/bin, its wake helper
# enabled as Tockwell's "Wake from Sleep" does it (the bundle's install.sh as root), and
# purged again, leaving none of its files, the helper's folders or its enabling behind.
set -euo pipefail
build_dir=${1:?usage: package-test.sh BUILD_DIR}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package-test: $*" >&2
  exit 1
}

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" ||
  fail "cpack failed: $(tail -5 "$scratch/cpack.log")"
package=$(find "$scratch/out" -maxdepth 1 -name 'kelvane_*.deb' | head -1)
[ -n "$package" ] || fail "cpack made no package"

# lintian fails on errors only; it warns about running as root, which is harmless here.
lintian --fail-on error "$package" >"$scratch/lintian.log" 2>&1 ||
  fail "lintian reports errors: $(grep -v 'root privileges' "$scratch/lintian.log")"
grep -v 'root privileges' "$scratch/lintian.log" || true

dpkg-deb -x "$package" "$scratch/root"
for metainfo in "$scratch"/root/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "${metainfo##*/} does not validate: $(cat "$scratch/appstream.log")"
done
version=$(dpkg-deb -f "$package" Version)
for starter in kelvane:Kelvane tockwell:Tockwell; do
  name=${starter%%:*} program=${starter#*:}
  answer=$(env -u DISPLAY "$scratch/root/usr/bin/$name" --version) ||
    fail "the unpacked $name --version failed"
  [ "$answer" = "$program $version" ] || fail "the unpacked $name --version said '$answer'"
done

if [ "${CI:-}" = true ]; then
  dpkg-deb -c "$package" | awk '{ print $NF }' | sed 's|^\./|/|' | grep -v '/$' >"$scratch/files"
  dpkg -i "$package" >"$scratch/dpkg.log" 2>&1 ||
    fail "dpkg -i failed: $(tail -5 "$scratch/dpkg.log")"
  for starter in kelvane:Kelvane tockwell:Tockwell; do
    name=${starter%%:*} program=${starter#*:}
    if [ "$(env -u DISPLAY "/usr/bin/$name" --version)" != "$program $version" ]; then
      dpkg -r kelvane >/dev/null 2>&1 || true
      fail "the installed $name --version failed"
    fi
  done
  unit=local.tockwell.wake-helper.service
  wants=/etc/systemd/system/multi-user.target.wants/$unit
  helpers=/usr/lib/kelvane/Kelvane.app/Contents/Helpers/Tockwell.app/Contents/Resources/helpers
  helper_failure=""
  if ! bash "$helpers/install.sh" >"$scratch/helper.log" 2>&1; then
    helper_failure="install.sh failed: $(tail -3 "$scratch/helper.log")"
  elif [ ! -L "$wants" ]; then
    helper_failure="install.sh did not enable the packaged $unit"
  elif [ -e /usr/local/bin/TockwellWakeHelper ] || [ -e "/etc/systemd/system/$unit" ]; then
    helper_failure="install.sh copied the helper although the package ships it"
  elif [ "$(stat -c %a /var/lib/tockwell)" != 1777 ] || [ "$(stat -c %a /var/log/tockwell)" != 755 ]; then
    helper_failure="the helper's folders have the wrong modes"
  fi
  echo '{"nextWake": null, "enabled": false}' >/var/lib/tockwell/schedule.json
  dpkg --purge kelvane >>"$scratch/dpkg.log" 2>&1 || fail "dpkg --purge failed"
  [ -z "$helper_failure" ] || fail "$helper_failure"
  while read -r file; do
    [ ! -e "$file" ] || fail "dpkg --purge left $file behind"
  done <"$scratch/files"
  for left in "$wants" /var/lib/tockwell /var/log/tockwell; do
    if [ -e "$left" ] || [ -L "$left" ]; then
      fail "dpkg --purge left $left behind"
    fi
  done
  echo "package-test: installed, ran, enabled the wake helper and purged $(wc -l <"$scratch/files") files"
fi
echo "package-test: $(basename "$package"), $(du -h "$package" | cut -f1)"
