#!/usr/bin/env bash
# The window on screen is the egg: the corners of its rectangle show the desktop beneath.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
screenshot "$pet_temp/before.png"
start_pet
screenshot "$pet_shots/pet-shape.png"

for corner in "1 1" "138 1" "1 168" "138 168"; do
  set -- $corner
  before=$(convert "$pet_temp/before.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/')
  now=$(pixel_at $((X + $1)) $((Y + $2)))
  [ "$before" = "$now" ] || fail "corner ($1, $2) shows $now instead of the desktop's $before"
done
[ "$(pixel_at $((X + 100)) $((Y + 60)))" = "$stage_colour" ] || fail "the stage is not showing"
echo "ok: the window is cut to its ellipse"
