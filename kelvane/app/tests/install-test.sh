#!/usr/bin/env bash
# What `cmake --install --strip` puts under a prefix, as a user's menu and shell meet it:
# starters on PATH that run the bundle's programs, valid desktop entries named after the
# application ids whose icons exist in every size, the wake helper's polkit policy naming the
# installed scripts, programs without debug information that answer their command line, and
# an install_manifest.txt that names every installed file, so that removing those leaves
# nothing behind.
set -euo pipefail
build_dir=${1:?usage: install-test.sh BUILD_DIR}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "install-test: $*" >&2
  exit 1
}

prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" --strip >"$scratch/install.log"
root=$prefix

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
for starter in kelvane:Kelvane tockwell:Tockwell; do
  name=${starter%%:*} program=${starter#*:}
  [ -x "$root/bin/$name" ] || fail "bin/$name is missing"
  answer=$(env -u DISPLAY "$root/bin/$name" --version) || fail "$name --version failed"
  [ "$answer" = "$program $version" ] || fail "$name --version said '$answer'"
done

for entry in local.kelvane.app:kelvane:Kelvane local.chronelle.clock:tockwell:Tockwell; do
  id=${entry%%:*} rest=${entry#*:}
  starter=${rest%%:*} class=${rest#*:}
  file="$root/share/applications/$id.desktop"
  [ -f "$file" ] || fail "$id.desktop is missing"
  desktop-file-validate "$file" || fail "$id.desktop is not valid"
  grep -qx "Exec=\"$prefix/bin/$starter\"" "$file" || fail "$id.desktop does not start $starter"
  grep -qx "Icon=$id" "$file" || fail "$id.desktop names another icon"
  grep -qx "StartupWMClass=$class" "$file" || fail "$id.desktop does not group $class's windows"
  [ -f "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable $id icon"
  for size in 16 24 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ -f "$png" ] || fail "no ${size}px $id icon"
    [ "$(file -b "$png" | grep -o "$size x $size")" = "$size x $size" ] ||
      fail "the ${size}px $id icon is $(file -b "$png")"
  done
done

policy="$root/share/polkit-1/actions/local.tockwell.wake-helper.policy"
xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$policy" ||
  fail "the wake helper's polkit policy is not valid"
while read -r script; do
  [ -x "$script" ] || fail "the polkit policy names $script, which is not installed"
done < <(sed -n 's|.*"org.freedesktop.policykit.exec.path">\(.*\)</annotate>|\1|p' "$policy")
[ "$(grep -c 'policykit.exec.path' "$policy")" = 2 ] || fail "the policy should name both scripts"

while read -r program; do
  if readelf -S "$program" | grep -q '\.debug_info'; then
    fail "${program#"$root"/} keeps its debug information"
  fi
done < <(find "$root/lib/kelvane" -type f -perm -u+x -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print)
# Every program names a stray argument and ends with status 2, even beside --version; the
# saver answers --help and --version like the others.
bundle=$root/lib/kelvane/Kelvane.app/Contents
saver=$bundle/PlugIns/Kelvane.saver/Contents/bin/kelvane-saver
for program in "$root/bin/kelvane" "$root/bin/tockwell" "$saver" \
  "$bundle/Library/LoginItems/KelvaneLogin.app/Contents/bin/KelvaneLogin" \
  "$bundle/Helpers/Tockwell.app/Contents/Resources/helpers/TockwellWakeHelper"; do
  status=0
  env -u DISPLAY "$program" --version extra >/dev/null 2>"$scratch/stray.log" || status=$?
  [ "$status" = 2 ] || fail "${program##*/} --version extra ended with $status"
  grep -q 'extra' "$scratch/stray.log" || fail "${program##*/} did not name the stray argument"
done
[ "$(env -u DISPLAY "$saver" --version)" = "kelvane-saver $version" ] ||
  fail "the saver does not answer --version"
env -u DISPLAY "$saver" -h | grep -q -- '--window-id' || fail "the saver does not answer -h"

echo "install-test: $(find "$root" -type f | wc -l) files, $(du -sh "$root" | cut -f1)"

# The README's way to remove the install: delete what install_manifest.txt lists.
manifest=$build_dir/install_manifest.txt
# Its last line has no newline.
while read -r file || [ -n "$file" ]; do
  case $file in
    "$prefix"/*) rm -- "$file" || fail "install_manifest.txt names $file, which is not there" ;;
    *) fail "install_manifest.txt names $file, outside the prefix" ;;
  esac
done <"$manifest"
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || fail "install_manifest.txt does not name: $left"
