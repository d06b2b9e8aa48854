#!/usr/bin/env bash
# FEED shows the candy before the pet, at the stage's left.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
start_pet
# The pet starts at x 22 walking right, so the candy's place (4..20) is empty at first.
[ "$(ink_pixels_in 5 40 15 20)" -eq 0 ] || fail "something lies on the candy's place before FEED"
click_window 48 144
candy_shown() { [ "$(ink_pixels_in 5 40 15 20)" -gt 20 ]; }
wait_for 5 candy_shown
screenshot "$pet_shots/pet-feed.png"
echo "ok: FEED shows the candy"
