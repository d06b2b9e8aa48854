#!/usr/bin/env bash
# Two pets over one registry: pet A's "Always on top" is chosen and stored at once; pet B,
# untouched, gets a close request later and leaves A's choice in the registry rather than its own
# old value. Then the other way round: B chooses off, and A, closing untouched, keeps it.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
send_close_request=${3:?usage: $0 BUILD_DIR QUIBBLON.exe SEND_CLOSE_REQUEST}
start_display wm tray
fresh_prefix

# other_pet ID: prints the id of a pet window that is not ID.
other_pet() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    [ "$id" != "$1" ] && xwininfo -id "$id" | grep -q 'Width: 140$' && { echo "$id"; return 0; }
  done
  return 1
}
# start_second_pet: a second QUIBBLON.exe, opened over the first; sets a_pid, a_id and its place.
start_second_pet() {
  start_background bash -c 'cd "$1" && exec wine "$2"' start_pet "$win_cwd" "$win_exe"
  a_pid=$last_pid
  wait_for 60 other_pet "$b_id"
  a_id=$(other_pet "$b_id")
  eval "$(xdotool getwindowgeometry --shell "$a_id")"
  second_painted() { [ "$(pixel_at $((X + 100)) $((Y + 60)))" = "$stage_colour" ]; }
  wait_for 60 second_painted
}
choose_always_on_top() {
  click_window 70 25 3
  wait_for 10 menu_open
  choose_menu_item 0
}
close_by_request() {
  "$send_close_request" "$1"
  wait_for 20 process_gone "$2"
}

# B first and untouched, then A over it, which takes the clicks.
start_pet
b_pid=$pet_pid
b_id=$pet_id
start_second_pet
choose_always_on_top
wait_for 5 stored_is True
close_by_request "$b_id" "$b_pid"
stored_is True || fail "untouched B, closing, stored $(stored_setting) over A's choice"
close_by_request "$a_id" "$a_pid"
stored_is True || fail "A's close request stored $(stored_setting)"

# Both start with True stored; the one on top chooses off; the other closes untouched.
start_pet
b_pid=$pet_pid
b_id=$pet_id
start_second_pet
choose_always_on_top
wait_for 5 stored_is False
close_by_request "$b_id" "$b_pid"
stored_is False || fail "untouched B, closing, stored $(stored_setting) over A's choice of off"
close_by_request "$a_id" "$a_pid"
stored_is False || fail "A's close request stored $(stored_setting)"
echo "PASS: an untouched pet that closes leaves another pet's stored choice as it is"
