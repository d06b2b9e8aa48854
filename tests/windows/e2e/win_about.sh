#!/usr/bin/env bash
# The about box, opened from the menu: its caption; Enter and Esc close it; each of the four links
# and the icon hand their address to the shell (wine's winebrowser, whose browser and mailer are a
# recorder here); the patch on the icon shows YES, then the picture and the joke, and opens
# nothing; YES answers HOORAY in a message box titled QUIBBLON. pet_probe.exe reads the texts.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
. "$(dirname "$0")/winaboutlib.sh"
probe=${3:?usage: $0 BUILD_DIR QUIBBLON.exe PET_PROBE}
[ -f "$probe" ] || fail "the probe $probe is missing"
start_display wm tray
fresh_prefix

# The shell's handler of web and mail addresses runs the first program of these lists.
opened=$win_temp/opened
touch "$opened"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$opened" > "$win_temp/recorder"
chmod +x "$win_temp/recorder"
for list in Browsers Mailers; do
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v "$list" /t REG_SZ /d "$win_temp/recorder" /f >/dev/null 2>&1
done

start_pet
opened_count_is() { [ "$(wc -l < "$opened")" = "$1" ]; }

# A fixed dialog: wine tells the window manager so in the X window's hints, which openbox reads:
# moved and closed only (the Motif functions, no minimise or maximise box among the decorations),
# not resizable (its least and largest sizes are its size), so never maximised either. Openbox
# offers minimising to every window of a dialog's type whatever the hints say.
fixed_dialog() {
  local hints
  hints=$(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
  IFS=', ' read -r flags functions decorations _ <<<"$hints"
  [ $((functions)) = $((0x4 | 0x20)) ] || fail "the box's Motif functions are $functions, not move and close"
  [ $((decorations & (0x20 | 0x40))) = 0 ] || fail "the box asks for a minimise or maximise box ($decorations)"
  xprop -id "$about" WM_NORMAL_HINTS | grep -q "minimum size: 382 by 237" || fail "the box can be made smaller"
  xprop -id "$about" WM_NORMAL_HINTS | grep -q "maximum size: 382 by 237" || fail "the box can be made larger"
  ! xprop -id "$about" _NET_WM_ALLOWED_ACTIONS | grep -q "RESIZE\|MAXIMIZE" || fail "openbox lets the box be resized or maximised"
}
for key in Return Escape; do
  open_about
  [ "$key" = Return ] && fixed_dialog
  shows "About QUIBBLON" "Version 1.4.3" || fail "the box does not show its version line"
  xdotool key "$key"
  wait_for 5 about_gone
done

# The links and the icon, each clicked in its middle; the address each hands to the shell.
open_about
clicks=(
  "89 114 https://nibbet.example/"
  "75 142 https://quibblon.example/"
  "225 114 mailto:nibbet@nibbet.example"
  "250 142 mailto:author@quibblon.example"
  "22 22 https://nibbet.example/"
)
count=0
for click in "${clicks[@]}"; do
  read -r x y address <<<"$click"
  click_box "$x" "$y"
  count=$((count + 1))
  wait_for 10 opened_count_is "$count"
  [ "$(sed -n "${count}p" "$opened")" = "$address" ] || fail "the click at $x,$y opened $(sed -n "${count}p" "$opened"), not $address"
done

# The patch: 6 x 8 pixels at (10, 13) inside the icon's sunken border.
hides "About QUIBBLON" YES || fail "YES shows before the patch is clicked"
click_box 31 35
wait_for 5 shows "About QUIBBLON" YES
hides "About QUIBBLON" "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!" || fail "the joke came with the first click"
click_box 31 35
wait_for 5 shows "About QUIBBLON" "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!"
zibble_orange() { [ "$(pixel_at $((BOX_X + 340)) $((BOX_Y + 70)))" = 255,132,66 ]; }
wait_for 5 zibble_orange

# YES answers HOORAY, titled with the program's name.
click_box 327 219
wait_for 10 shows QUIBBLON HOORAY
# The box is wide enough for its title: the title in openbox's title font (sans bold 8 pt) between
# three buttons of 32 pixels on each side. The system's box, sized to "HOORAY" alone, showed only
# the title's first letters.
hooray_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    [ "$id" != "$pet_id" ] && echo "$id" && return 0
  done
  return 1
}
title_width=$(convert -font "$(fc-match -f '%{file}' 'sans:bold')" -pointsize 8 -density 96 label:QUIBBLON -format '%w' info:)
box_width=$(xwininfo -id "$(hooray_box)" | sed -n 's/.*Width: *//p')
[ "$box_width" -ge $((title_width + 2 * 3 * 32)) ] ||
  fail "the HOORAY box is $box_width pixels wide, too narrow for its title ($title_width pixels)"
opened_count_is "$count" || fail "the patch opened an address"
echo "PASS: the about box closes on Enter and Esc, opens its five addresses, keeps its secret and says HOORAY"
