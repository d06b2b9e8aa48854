#!/usr/bin/env bash
# The pet starts centred on the primary output, whichever of the two it is.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/screenlib.sh"

start_xorg
# primary output | where the 140 x 170 egg is centred on it
while read -r primary x y; do
  outputs_side_by_side "$primary"
  start_pet_anywhere
  pet_at "$x" "$y" || fail "with $primary primary the pet started at $X, $Y, not $x, $y"
  screenshot "$pet_shots/screens-first-place-$primary.png"
  kill "$pet_pid"
  wait_for 10 process_gone "$pet_pid"
done <<'CASES'
DUMMY0 570 427
DUMMY1 1722 299
CASES
echo "ok: the pet starts centred on the primary output, either one"
