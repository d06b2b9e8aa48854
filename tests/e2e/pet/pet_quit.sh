#!/usr/bin/env bash
# QUIT ends the program, with the tray icon gone and the setting stored; closing the about box
# on the way does not end it.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm tray
start_pet
[ ! -e "$pet_settings" ] || fail "a setting was stored before the first closing"

# The about box: the menu's third item (its mnemonic A is shared with the first), closed with Escape.
open_menu
xdotool key a a Return
about_open() { xdotool search --onlyvisible --name '^About QUIBBLON$' >/dev/null 2>&1; }
wait_for 10 about_open
screenshot "$pet_shots/pet-about.png"
xdotool key Escape
about_closed() { ! about_open; }
wait_for 10 about_closed
kill -0 "$pet_pid" || fail "closing the about box ended the program"

click_window 22 69
wait_for 10 process_gone "$pet_pid"
[ "$(stored_setting)" = False ] || fail "QUIT stored '$(stored_setting)' instead of False"
echo "ok: QUIT ends the program and stores the setting"
