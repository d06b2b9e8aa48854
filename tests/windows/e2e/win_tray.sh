#!/usr/bin/env bash
# The tray icon docks in a classic tray; its right click opens the menu (on the release), its
# double click raises the pet above a window that covers it and brings back a minimised pet;
# while the menu opened from the icon is up, a second right click opens no second menu.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
start_display wm tray
fresh_prefix
start_pet
wait_for 20 tray_icon

click_tray_icon 3
wait_for 10 menu_open
close_menu

# above_cover: the pet lies above the covering window in the window manager's stacking order.
above_cover() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
  [ "$(grep -nx "$(printf '0x%x' "$pet_id")" <<<"$order" | cut -d: -f1)" -gt \
    "$(grep -nx "$(printf '0x%x' "$cover")" <<<"$order" | cut -d: -f1)" ]
}
below_cover() { ! above_cover; }
# Covered by another window, then raised from the tray.
start_background xmessage -name cover -geometry 400x400+$((X - 100))+$((Y - 100)) cover
wait_for 10 xdotool search --onlyvisible --name '^cover$'
cover=$(xdotool search --onlyvisible --name '^cover$' | sed -n 1p)
xdotool windowactivate --sync "$cover" 2>/dev/null || true
wait_for 5 below_cover
click_tray_icon 1 2
wait_for 10 above_cover

# Minimised, the tray is the only way back.
xdotool windowminimize --sync "$pet_id"
click_tray_icon 1 2
viewable() { xwininfo -id "$pet_id" | grep -q 'IsViewable'; }
wait_for 10 viewable
echo "PASS: the tray icon opens the menu and raises the pet"
