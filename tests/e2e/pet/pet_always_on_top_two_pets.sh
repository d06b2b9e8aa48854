#!/usr/bin/env bash
# Two pets over one settings store: pet A's "Always on top" is chosen and stored at once; pet B,
# untouched, closes later and leaves A's choice in the store rather than its own old value.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"
send_close_request=${2:?usage: $0 BUILD_DIR SEND_CLOSE_REQUEST}
start_display wm
above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# B first, then A, which opens over it at the same place and so takes the clicks.
start_pet
b_pid=$pet_pid
b_id=$pet_id
start_background bash -c 'cd "$1" && exec "$2"' start_pet "$pet_temp/cwd" "$pet_program"
a_pid=$last_pid
# second_pet: prints the id of a pet window that is not B's.
second_pet() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    [ "$id" != "$b_id" ] && xwininfo -id "$id" | grep -q 'Width: 140' && { echo "$id"; return 0; }
  done
  return 1
}
wait_for 20 second_pet
pet_id=$(second_pet)
a_id=$pet_id
eval "$(xdotool getwindowgeometry --shell "$a_id")"
wait_for 20 pet_painted

open_menu
xdotool key a Return
wait_for 5 above "$a_id"
wait_for 5 stored_is True
above "$b_id" && fail "B became topmost with A's choice"

"$send_close_request" "$b_id"
wait_for 10 process_gone "$b_pid"
stored_is True || fail "untouched B, closing, stored '$(stored_setting)' over A's choice"

click_window 22 69   # A's QUIT
wait_for 10 process_gone "$a_pid"
stored_is True || fail "A's QUIT stored '$(stored_setting)' instead of True"
echo "ok: an untouched pet that closes leaves another pet's stored choice as it is"
