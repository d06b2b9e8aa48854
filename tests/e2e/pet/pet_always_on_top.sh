#!/usr/bin/env bash
# "Always on top" makes the window topmost, is stored at QUIT, and is applied again at the next start.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
above() { xprop -id "$pet_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }

start_pet
not_above || fail "the window is topmost before anything was chosen"
open_menu
xdotool key a Return
wait_for 5 above
click_window 22 69
wait_for 10 process_gone "$pet_pid"
[ "$(stored_setting)" = True ] || fail "QUIT stored '$(stored_setting)' instead of True"

start_pet
wait_for 5 above
screenshot "$pet_shots/pet-always-on-top.png"
open_menu
xdotool key a Return
wait_for 5 not_above
click_window 22 69
wait_for 10 process_gone "$pet_pid"
[ "$(stored_setting)" = False ] || fail "QUIT stored '$(stored_setting)' instead of False"
echo "ok: always on top is applied, stored and restored"
