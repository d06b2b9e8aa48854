#!/usr/bin/env bash
# One test program of the pet's skin core, cross-built for Windows, run under wine: the rules both
# skins share pass on both platforms. Its exit code is the verdict; its PASS/FAIL lines are shown.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
test_exe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe TEST.exe}
if [ ! -f "$test_exe" ]; then
  [ "${CI:-}" = true ] && fail "$test_exe is missing: scripts/build-windows makes it"
  echo "SKIP: $test_exe is missing (scripts/build-windows makes it)"
  exit 77
fi
fresh_prefix
# A console program: no display, and a temporary folder inside the test's own prefix.
cd "$win_cwd"
DISPLAY= wine "$test_exe" | tr -d '\r'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "$(basename "$test_exe") under wine exited with $status"
