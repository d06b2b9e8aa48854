#!/usr/bin/env bash
# A click kept in a folder whose name is Latin-1, not UTF-8 (as on older disks), is found there:
# FEED makes the pet look up click.wav under the folder's own bytes and find it. The file-status
# and open calls are watched with strace, so no sound card is needed. Usage: pet_click_latin1.sh BUILD_DIR
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

folder=$pet_temp/$(printf 'caf\351 cr\350me')
mkdir -p "$folder"
cp "$pet_build/art/pet/click.wav" "$folder/click.wav"
trace=$pet_temp/trace

start_display wm
start_background bash -c 'cd "$1" && exec strace -f -qq -e trace=%stat,%file -o "$2" "$3"' \
  start_pet "$folder" "$trace" "$pet_program"
wait_for 30 pet_painted
pet_id=$(pet_window)
eval "$(xdotool getwindowgeometry --shell "$pet_id")"

# strace writes the bytes that are not printable as octal escapes.
traced_path="$pet_temp/caf\\351 cr\\350me/click.wav"
# The path goes through the environment: awk would read the escapes in a -v assignment itself.
looked_up_and_found() {
  TRACED="\"$traced_path\"" awk 'index($0, ENVIRON["TRACED"]) && / = [0-9]+$/ { found = 1 } END { exit !found }' "$trace"
}
looked_up_and_found && fail "the click was looked up before any click"
click_window 48 144
wait_for 10 looked_up_and_found || { cp "$trace" /tmp/latin1trace; false; }
cp "$trace" /tmp/latin1trace; echo "ok: the click is found in a folder named in Latin-1"
