#!/usr/bin/env bash
# The pet walks: the stage's pixels on screen change over time without any input.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
start_pet
stage_crop "$pet_temp/first.png"
cp "$pet_temp/first.png" "$pet_shots/pet-walks-first.png"

stage_changed() {
  stage_crop "$pet_temp/now.png"
  [ "$(compare -metric AE "$pet_temp/first.png" "$pet_temp/now.png" null: 2>&1 || true)" != 0 ]
}
wait_for 5 stage_changed
cp "$pet_temp/now.png" "$pet_shots/pet-walks-later.png"
echo "ok: the pet moved on the stage"
