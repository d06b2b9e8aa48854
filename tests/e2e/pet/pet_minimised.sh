#!/usr/bin/env bash
# The pet has no taskbar button: once the window manager has minimised it, the tray icon's
# double click brings it back.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm tray
start_pet
wait_for 10 tray_icon
viewable() { xwininfo -id "$pet_id" | grep -q 'Map State: IsViewable'; }
minimised() { ! viewable; }
xdotool windowminimize "$pet_id"
wait_for 5 minimised
click_tray_icon 1 2
wait_for 10 viewable
wait_for 10 pet_painted
screenshot "$pet_shots/pet-minimised-back.png"
echo "ok: a minimised pet comes back on the tray's double click"
