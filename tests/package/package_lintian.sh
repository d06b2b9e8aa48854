#!/usr/bin/env bash
# The Debian package: CPack builds it from the build folder, lintian accepts it without errors or
# warnings (nor any hardening note but the guess about fortified calls), its programs are stripped and hardened, and it depends on
# what the programs load at run time that the linker cannot see.
# Usage: package_lintian.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not build the package"; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

status=0
lintian --display-info --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || status=$?
cat "$work/lintian.txt"
[ "$status" -eq 0 ] || fail "lintian exited with $status"
if grep -E '^(E|W): ' "$work/lintian.txt"; then fail "lintian reports errors or warnings"; fi
# "No fortified functions" is lintian's guess when a program calls a function that has a checked
# variant but no checked call shows: the compiler drops the check where it proves the buffer big
# enough, as it does for the signal pipe's read and write. So that note is left to the flags below.
if grep -E 'hardening-' "$work/lintian.txt" | grep -v 'hardening-no-fortify-functions'; then
  fail "lintian finds a program not hardened"
fi
grep -rqs --include=build.ninja --include=flags.make -e '-D_FORTIFY_SOURCE=2' "$build" ||
  fail "the programs are not built with fortified functions"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libcanberra0 fonts-dejavu-core fonts-dejavu-extra libqt6gui6 libqt6widgets6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$work/root"
for program in Quibblon Bonkadoo; do
  binary=$work/root/usr/games/$program
  [ -x "$binary" ] || fail "no /usr/games/$program in the package"
  # Read whole before matching: grep -q stopping early would break readelf's pipe.
  elf=$(readelf -hdlSW --dyn-syms "$binary")
  grep -q 'Type: *DYN' <<<"$elf" || fail "$program is not position-independent"
  grep -q 'BIND_NOW' <<<"$elf" || fail "$program is not bound at start-up"
  grep -q 'GNU_RELRO' <<<"$elf" || fail "$program has no read-only relocations"
  grep -q '__stack_chk_fail' <<<"$elf" || fail "$program has no stack protector"
  if grep -q '\.symtab' <<<"$elf"; then fail "$program is not stripped"; fi
done
echo "ok: the package is lintian-clean, hardened and depends on what the programs load"
