#!/usr/bin/env bash
# The about box opens from the menu; the patch on its icon shows YES, then the joke company's
# picture; YES answers HOORAY in a box wide enough for its title; OK closes the box and the pet
# lives on.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
start_pet
open_about
about=$(about_box)
shot=$pet_temp/about.png
# region GEOMETRY: a fingerprint of that part of the about box (client pixels).
region() {
  import -silent -window "$about" "$shot"
  convert "$shot" -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
region_changed() { [ "$(region "$1")" != "$2" ]; }
yes_button=81x22+287+208
picture=45x77+329+8
concealed_yes=$(region "$yes_button")
concealed_picture=$(region "$picture")
cp "$shot" "$pet_shots/pet-about-concealed.png"

# The patch lies at 28..33, 31..38 of the box. A second click at the same place soon after the
# first is a double click, which is no click: the two clicks hit opposite corners, too far apart.
patch() { xdotool mousemove --window "$about" "$1" "$2" click 1; }
patch 28 31
wait_for 5 region_changed "$yes_button" "$concealed_yes"
[ "$(region "$picture")" = "$concealed_picture" ] || fail "the first click on the patch showed the picture"
patch 33 38
wait_for 5 region_changed "$picture" "$concealed_picture"
cp "$shot" "$pet_shots/pet-about-revealed.png"

hooray_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    [ "$id" = "$pet_id" ] || { echo "$id"; return 0; }
  done
  return 1
}
xdotool mousemove --window "$about" 327 219 click 1
wait_for 5 hooray_box
box=$(hooray_box)
width=$(xwininfo -id "$box" | sed -n 's/^ *Width: //p')
[ "$width" -ge 240 ] || fail "the HOORAY box is only $width px wide"
screenshot "$pet_shots/pet-about-hooray.png"
xdotool key Return
hooray_closed() { ! hooray_box; }
wait_for 5 hooray_closed

xdotool mousemove --window "$about" 328 187 click 1
wait_for 5 about_closed
kill -0 "$pet_pid" || fail "closing the about box ended the program"
echo "ok: the about box opens, reveals its secret and closes"
