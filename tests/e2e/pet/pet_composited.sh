#!/usr/bin/env bash
# On an X desktop with a compositing manager the pet is still the egg, the desktop showing at
# the corners of its rectangle, whether the compositor was there first, came later or went away.
# The compositor is xcompmgr, or picom with "picom" after the build tree.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

start_display wm
# xcompmgr paints the root picture behind the windows; without one the whole desktop is black.
hsetroot -solid '#204060' >/dev/null
desktop=32,64,96
wait_for 10 test "$(pixel_at 5 5)" = "$desktop"

# The compositing manager owns the screen's _NET_WM_CM_S0 selection through a window named after it.
manager=${2:-xcompmgr}
compositor_up() { xdotool search --name "^$manager\$" >/dev/null; }
start_compositor() {
  if [ "$manager" = picom ]; then
    start_background picom --backend xrender --config /dev/null
  else
    start_background xcompmgr
  fi
  compositor=$last_pid
  wait_for 10 compositor_up
}

# move_pet LEFT TOP: moves the window and waits until it shows there, painted anew.
move_pet() {
  xdotool windowmove "$pet_id" "$1" "$2"
  X=$1 Y=$2
  wait_for 10 pet_painted
}

# corners_show_desktop NAME: the corners are the desktop's colour, the egg's top is not.
corners_show_desktop() {
  local corner pixel
  for corner in "1 1" "138 1" "1 168" "138 168"; do
    set -- $corner
    pixel=$(pixel_at $((X + $1)) $((Y + $2)))
    [ "$pixel" = "$desktop" ] || fail "$name: corner ($1, $2) shows $pixel instead of the desktop's $desktop"
  done
  [ "$(pixel_at $((X + 70)) $((Y + 3)))" != "$desktop" ] || fail "$name: the top of the egg shows the desktop"
}

start_compositor
start_pet
name="compositor first"
move_pet 300 200
corners_show_desktop
screenshot "$pet_shots/pet-composited.png"

kill "$compositor"
compositor_gone() { ! compositor_up; }
wait_for 10 compositor_gone
name="compositor gone"
move_pet 500 300
corners_show_desktop

start_compositor
name="compositor later"
move_pet 200 350
corners_show_desktop
echo "ok: the egg shows the desktop around it with a compositor coming and going"
