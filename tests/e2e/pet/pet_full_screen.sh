#!/usr/bin/env bash
# On X11 the window manager keeps a focused full-screen window above every "above" window (the
# stacking layers of the desktop's window manager hints): a program in full screen covers the pet
# even with "Always on top" ticked, and the pet is above it again once it leaves full screen. The
# pet leaves this to the window manager and keeps its own state throughout.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
above() { xprop -id "$pet_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# stacked_above LOWER UPPER: the window manager stacks UPPER above LOWER (its list runs bottom up).
stacked_above() {
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local position=0 id lower=-1 upper=-1
  for id in $stacking; do
    [ "$((id))" = "$(($1))" ] && lower=$position
    [ "$((id))" = "$(($2))" ] && upper=$position
    position=$((position + 1))
  done
  [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}
full_screen() { xprop -id "$other" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
not_full_screen() { ! full_screen; }
other_focused() { [ "$(($(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')))" = "$((other))" ]; }

start_pet
open_menu
xdotool key a Return
wait_for 5 above

start_background xmessage -name pet-full-screen -geometry 300x200+10+10 "a program in full screen"
wait_for 10 window_id '^pet-full-screen$'
other=$(window_id '^pet-full-screen$')

for round in 1 2; do
  wmctrl -i -r "$other" -b add,fullscreen
  wmctrl -i -a "$other"
  wait_for 10 full_screen
  wait_for 10 other_focused
  wait_for 10 stacked_above "$pet_id" "$other"
  above || fail "round $round: the pet lost its \"above\" state under the program in full screen"
  screenshot "$pet_shots/pet-full-screen-covered.png"
  wmctrl -i -r "$other" -b remove,fullscreen
  wait_for 10 not_full_screen
  wait_for 10 stacked_above "$other" "$pet_id"
  above || fail "round $round: the pet lost its \"above\" state"
done
open_menu
xdotool key a Return
click_window 22 69
wait_for 10 process_gone "$pet_pid"
[ "$(stored_setting)" = False ] || fail "QUIT stored '$(stored_setting)' after unticking"
echo "ok: a program in full screen covers the pet on top, which is above again when it leaves full screen"
