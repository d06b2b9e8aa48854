#!/usr/bin/env bash
# One test program of the pet's skin core or of the rules, cross-built for Windows, run under wine:
# what both skins share passes on both platforms. Its exit code is the verdict; its PASS/FAIL lines
# are shown. Any folders after the program are handed to it by their Windows names.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
test_exe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe TEST.exe [FOLDER...]}
shift 3
if [ ! -f "$test_exe" ]; then
  [ "${CI:-}" = true ] && fail "$test_exe is missing: scripts/build-windows makes it"
  echo "SKIP: $test_exe is missing (scripts/build-windows makes it)"
  exit 77
fi
fresh_prefix
# A console program: no display, and a temporary folder inside the test's own prefix.
cd "$win_cwd"
# Folders the program reads, as Windows names them (the Linux root is drive Z:).
folders=()
for folder in "$@"; do
  folders+=("Z:${folder//\//\\}")
done
DISPLAY= wine "$test_exe" "${folders[@]}" | tr -d '\r'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "$(basename "$test_exe") under wine exited with $status"
