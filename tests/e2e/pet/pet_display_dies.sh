#!/usr/bin/env bash
# When the X server goes away, no closing handler can run: the choice made before it went is
# already stored, and the program ends.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
xvfb_pid=${e2e_pids[0]}
start_pet
open_menu
xdotool key a Return
above() { xprop -id "$pet_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_for 5 above
kill -s KILL "$xvfb_pid"
wait_for 10 process_gone "$pet_pid"
stored_is True || fail "the choice made before the display died was lost: '$(stored_setting)' stored"
echo "ok: a dying display loses no choice"
