#!/usr/bin/env bash
# QUIBBLON.exe on a real X server whose outputs change under it (Xorg with the dummy driver, two
# outputs, as tests/e2e/screens sets them up): told of the change as Windows tells it, a pet of
# which less than half shows moves the shortest way fully onto the nearest output; a pet that is
# fully visible stays exactly where the user put it. Xorg needs root: elsewhere the test is
# skipped (77).
. "$(dirname "$0")/winelib.sh" "$1" "$2"
screens_probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe screens_probe.exe}
# Where the dummy server writes its log.
pet_temp=$win_temp
. "$(dirname "$0")/../../e2e/screens/screenlib.sh"
. "$(dirname "$0")/winscreenslib.sh"

start_xorg
fresh_prefix
start_background bash -c 'cd "$1" && exec wine "$2"' start_pet "$win_cwd" "$win_exe"
wait_for 60 pet_painted_whole

# what | the pet put at | the change (xrandr's arguments) | where it is then: "stays", or the
# place it moves to and the output's rectangle it must lie fully on. (The primary output stays at
# the desktop's corner: wine keeps a window's place relative to the primary's corner, so a moved
# primary moves every window on the X server.)
while IFS='|' read -r what place change expected; do
  pet_after_screen_change "$what" "$place" "$change" "$expected" \
    "$win_shots/win-screens-change-$(echo "$what" | tr -c "a-z0-9\n" -).png" tell_of_display_change
done <<'CASES'
the right output switched off under the pet|1700 300|--output DUMMY1 --off|1140 300 0 0 1280 1024
the right output switched off with 14 px of the pet left on the left one|1266 300|--output DUMMY1 --off|1140 300 0 0 1280 1024
the left output resized smaller under the pet|900 850|--output DUMMY0 --mode 1024x768|884 598 0 0 1024 768
the left output switched off under the pet, the right one taking its place|300 900|--output DUMMY0 --off|300 598 0 0 1024 768
a fully visible pet on the output that stays on|200 200|--output DUMMY1 --off|stays
a fully visible pet on an output resized smaller|100 500|--output DUMMY0 --mode 1024x768|stays
a fully visible pet while the output under it moves|1500 300|--output DUMMY1 --pos 1280x256|stays
CASES
echo "PASS: the pet comes back fully onto an output that stays, and a fully visible pet stays put"
