#!/usr/bin/env bash
# The tray icon's right click opens the menu; its EXIT ends the program with status 0, the icon
# gone and the setting stored.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm tray
start_pet
wait_for 10 tray_icon
click_tray_icon 3
wait_for 5 menu_open
screenshot "$pet_shots/pet-tray-menu.png"
xdotool key x
ends_with_status_0 EXIT
stored_is False || fail "EXIT stored '$(stored_setting)' instead of False"
wait_for 5 tray_icon_gone
echo "ok: EXIT from the tray's menu ends the pet"
