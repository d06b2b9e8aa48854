#!/usr/bin/env bash
# The pet window's names for the system's accessibility, read by pet_probe.exe: the window keeps
# its title QUIBBLON, and its five round buttons bear the Linux pet's accessible names as their
# window texts, which is what MSAA names a control by.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE}
[ -f "$probe" ] || fail "the probe $probe is missing"
start_display wm
fresh_prefix
start_pet

expected=$(printf '%s\n' QUIBBLON Feed Beat "Clean up poop" Quit Reset)
names=$(wine "$probe" controls 2>/dev/null | tr -d '\r')
[ "$names" = "$expected" ] || fail "the window and its shown controls are named:
$names
expected:
$expected"
echo "PASS: the window is QUIBBLON and its buttons are Feed, Beat, Clean up poop, Quit and Reset"
