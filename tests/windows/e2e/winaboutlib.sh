# Helpers for the wine tests of the pet's about box. Source it after winelib.sh, with the probe's
# path in $probe and the pet started (start_pet).
#
# Places in the box come from xwininfo: xdotool's getwindowgeometry adds the window manager's frame
# to the place of a framed window a second time, so its clicks landed a title bar's height too low.
# Wine's X window of the box is its client area.

about_window() { xdotool search --onlyvisible --name '^About QUIBBLON$' 2>/dev/null | sed -n 1p | grep .; }
about_gone() { ! about_window; }

# right_click_opens_menu: a right click on the body, then a short wait for the menu. Right after a
# box closes, wine may still be handing the focus back, and a click then is lost: the caller tries
# again, never more than three times.
right_click_opens_menu() {
  click_window 70 25 3
  local deadline=$((SECONDS + 3))
  until menu_open; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# box_geometry: the box's inside as the screen shows it, in BOX_X, BOX_Y, BOX_W and BOX_H.
box_geometry() {
  local info
  info=$(xwininfo -id "$about")
  BOX_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  BOX_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  BOX_W=$(sed -n 's/.*Width: *//p' <<<"$info")
  BOX_H=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# open_about: the box opened from the pet's menu; sets about and the box's geometry.
open_about() {
  right_click_opens_menu || right_click_opens_menu || right_click_opens_menu || fail "no menu after three right clicks"
  choose_menu_item 2
  wait_for 10 about_window
  about=$(about_window)
  box_geometry
}

# click_box X Y: clicks at (X, Y) of the box's inside.
click_box() { xdotool mousemove $((BOX_X + $1)) $((BOX_Y + $2)) click 1; }
texts() { wine "$probe" texts "$1" 2>/dev/null | tr -d '\r'; }
shows() { texts "$1" | grep -qx "$2"; }
hides() { ! shows "$@"; }
