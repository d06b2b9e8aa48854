#!/usr/bin/env bash
# A right click on the window body opens the popup menu; Escape closes it and the pet lives on.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
start_pet
open_menu
screenshot "$pet_shots/pet-menu.png"
xdotool key Escape
menu_closed() { ! menu_open; }
wait_for 5 menu_closed
kill -0 "$pet_pid" || fail "the program ended when the menu closed"
echo "ok: the menu opens from a right click"
