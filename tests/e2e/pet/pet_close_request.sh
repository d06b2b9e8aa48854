#!/usr/bin/env bash
# A close request from the system unloads the pet window, even while the about box is open: the
# setting is stored at once, and the program ends when the about box, its last window, closes.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"
send_close_request=${2:?usage: $0 BUILD_DIR SEND_CLOSE_REQUEST}
start_display wm tray
start_pet
open_menu
xdotool key a a Return
about_open() { xdotool search --onlyvisible --name '^About QUIBBLON$' >/dev/null 2>&1; }
wait_for 10 about_open
"$send_close_request" "$pet_id"
setting_stored() { [ "$(stored_setting)" = False ]; }
wait_for 10 setting_stored
pet_gone() { ! pet_window; }
wait_for 10 pet_gone
about_open || fail "the about box closed with the pet window"
kill -0 "$pet_pid" || fail "the program ended while the about box was still open"
screenshot "$pet_shots/pet-close-request-about.png"
xdotool key Escape
wait_for 10 process_gone "$pet_pid"
echo "ok: a close request with the about box open unloads the pet; closing the box ends the program"
