#!/usr/bin/env bash
# A classic (XEmbed) tray that comes up after the pet, as a panel does at login, still gets the
# pet's icon, and a right click on it opens the menu.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
start_pet
start_background trayer --edge bottom --align right --widthtype pixel --width 120 --height 24
wait_for 20 xdotool search --class trayer
tray_icon() {
  xwininfo -root -tree | grep -A 40 '"panel": ("panel" "trayer")' |
    sed -n 's/^ *\(0x[0-9a-f]*\) "QUIBBLON": ("Quibblon".*/\1/p' | head -n 1 | grep .
}
wait_for 10 tray_icon
eval "$(xdotool getwindowgeometry --shell "$(tray_icon)" | sed 's/^/ICON_/')"
xdotool mousemove $((ICON_X + 8)) $((ICON_Y + 8)) click 3
wait_for 5 menu_open
screenshot "$pet_shots/pet-tray-late.png"
echo "ok: a tray started after the pet gets its icon"
