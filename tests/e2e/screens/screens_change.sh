#!/usr/bin/env bash
# Whenever the outputs change, a pet of which less than half shows moves the shortest way fully
# onto the nearest output; a pet that is fully visible stays exactly where the user put it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/screenlib.sh"

start_xorg
start_pet_anywhere

# what | the pet put at | the change (xrandr's arguments) | where it is then: "stays", or the
# place it moves to and the output's rectangle it must lie fully on
while IFS='|' read -r what place change expected; do
  pet_after_screen_change "$what" "$place" "$change" "$expected" \
    "$pet_shots/screens-change-$(echo "$what" | tr -c "a-z0-9\n" -).png"
done <<'CASES'
the right output switched off under the pet|1700 300|--output DUMMY1 --off|1140 300 0 0 1280 1024
the right output switched off with 14 px of the pet left on the left one|1266 300|--output DUMMY1 --off|1140 300 0 0 1280 1024
the left output resized smaller under the pet|900 850|--output DUMMY0 --mode 1024x768|884 598 0 0 1024 768
the left output switched off under the pet, the right one taking its place|300 900|--output DUMMY0 --off|300 598 0 0 1024 768
a fully visible pet on the output that stays on|200 200|--output DUMMY1 --off|stays
a fully visible pet on an output resized smaller|100 500|--output DUMMY0 --mode 1024x768|stays
a fully visible pet while the other output moves|1500 300|--output DUMMY0 --pos 0x256|stays
a pet across both outputs when the primary changes|1200 300|--output DUMMY1 --primary|stays
CASES
