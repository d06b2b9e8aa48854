#!/usr/bin/env bash
# The about box from the menu: its caption, its links handed to the shell with their addresses
# (wine's browser and mail program are a recording script here), and the hidden extra: the patch
# on the icon shows "YES", whose press answers "HOORAY"; Esc closes the box.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
start_display wm tray
fresh_prefix

opened=$win_temp/opened
recorder=$win_temp/record-address
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$opened" > "$recorder"
chmod +x "$recorder"
for kind in Browsers Mailers; do
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v "$kind" /t REG_SZ /d "$recorder" /f >/dev/null 2>&1
done
: > "$opened"

start_pet
about_box() { xdotool search --onlyvisible --name '^About QUIBBLON$' 2>/dev/null | head -n 1 | grep .; }
about_open() { about_box >/dev/null; }
about_closed() { ! about_open; }
click_window 70 25 3
wait_for 10 menu_open
choose_menu_item 2
wait_for 10 about_open
box=$(about_box)
eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/BOX_/')"
import -silent -window root "$win_shots/win_about.png"

# click_box X Y: a left click at (X, Y) of the box's client area.
click_box() {
  xdotool mousemove $((BOX_X + $1)) $((BOX_Y + $2)) click 1
}
was_opened() { grep -qxF "$1" "$opened"; }
# The cases: where the click lands, and the address the shell is given.
for case in "15 110 https://nibbet.example/" "15 138 https://quibblon.example/" \
  "190 110 mailto:nibbet@nibbet.example" "190 138 mailto:author@quibblon.example" \
  "24 22 https://nibbet.example/"; do
  read -r cx cy address <<<"$case"
  before=$(grep -cxF "$address" "$opened" || true)
  click_box "$cx" "$cy"
  wait_for 20 bash -c '[ "$(grep -cxF "$1" "$2" || true)" -gt "$3" ]' check "$address" "$opened" "$before"
done

# The patch on the icon: no address, but the "YES" button, whose press says "HOORAY".
lines=$(wc -l < "$opened")
yes_shown() { xdotool search --onlyvisible --name '^YES$' >/dev/null 2>&1 || [ -n "$(xwininfo -root -tree | grep -F '"YES"')" ]; }
click_box $((17 + 12)) $((17 + 16))
click_box 300 218
hooray() { xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null | while read -r id; do
  xwininfo -id "$id" | grep -q "Width: 140$" || echo "$id"; done | grep -q .; }
wait_for 10 hooray
[ "$(wc -l < "$opened")" = "$lines" ] || fail "the patch opened an address"
xdotool key Return
xdotool key --window "$box" Escape
wait_for 10 about_closed
echo "PASS: the about box hands its addresses to the shell and keeps its secret"
