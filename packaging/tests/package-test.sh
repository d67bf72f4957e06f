#!/usr/bin/env bash
# The Debian package as a packager checks it: CPack builds it from this build's install
# rules, lintian finds no error, its AppStream metainfo and its launchers (with their
# actions) validate, every program is hardened, the copyright file holds the bundled font's
# licence, the optional features' programs are recommended, each picture is shipped once,
# the wake helper's unit runs the helper it ships, and the unpacked package runs `kelvane --version` and `tockwell --version`. Only in CI
# (CI=true), never on a person's machine, is it also installed with dpkg, run from /usr/bin,
# its wake helper enabled as Tockwell's "Wake from Sleep" does it (the bundle's install.sh
# as root), and purged again, leaving none of its files, the helper's folders or its
# enabling behind.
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
# The wake helper is the package's: its unit runs the helper the package ships.
helper_unit="$scratch/root/usr/lib/systemd/system/local.tockwell.wake-helper.service"
[ -f "$helper_unit" ] || fail "the package has no unit for the wake helper"
helper=$(sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$helper_unit")
[ -x "$scratch/root$helper" ] || fail "the wake helper's unit runs $helper, which the package lacks"
for metainfo in "$scratch"/root/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "${metainfo##*/} does not validate: $(cat "$scratch/appstream.log")"
done
for entry in "$scratch"/root/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" >"$scratch/desktop.log" 2>&1 ||
    fail "${entry##*/} does not validate: $(cat "$scratch/desktop.log")"
done
for action in local.kelvane.app:snow-now local.kelvane.app:settings local.chronelle.clock:show-clock; do
  entry="$scratch/root/usr/share/applications/${action%%:*}.desktop"
  grep -qx "\[Desktop Action ${action#*:}\]" "$entry" || fail "${entry##*/} lacks the ${action#*:} action"
done

# Control-flow protection cannot be checked: Debian 12's own start files (crt1.o, crti.o)
# lack the property, so no program linked there carries it, however it was compiled.
while read -r program; do
  hardening-check --nocfprotection "$program" >"$scratch/hardening.log" 2>&1 ||
    fail "${program#"$scratch"/root} is not hardened: $(grep -v ': yes' "$scratch/hardening.log")"
done < <(find "$scratch/root" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print)

copyright="$scratch/root/usr/share/doc/kelvane/copyright"
for line in '^License: OFL-1.1$' '^ SIL OPEN FONT LICENSE Version 1.1' '^ TERMINATION$'; do
  grep -q "$line" "$copyright" || fail "the copyright file lacks the font's licence ($line)"
done

recommends=$(dpkg-deb -f "$package" Recommends)
for program in xscreensaver pkexec; do
  [[ ", $recommends," == *", $program,"* ]] || fail "Recommends lacks $program: $recommends"
  [[ ", $(dpkg-deb -f "$package" Depends)," != *", $program,"* ]] || fail "$program is a hard dependency"
done

copies=$(find "$scratch/root" -type f \( -name '*.png' -o -name '*.jpg' \) -exec sha256sum {} + |
  sort | uniq -w 64 -D | sed 's|.*/usr/|/usr/|')
[ -z "$copies" ] || fail "pictures shipped more than once: $copies"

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
  if [ -d /var/lib/tockwell ]; then
    echo '{"nextWake": null, "enabled": false}' >/var/lib/tockwell/schedule.json
  fi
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
