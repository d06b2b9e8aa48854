#!/usr/bin/env bash
# The left button drags the window by its body; pressed on the stage or on a button it does not.
# With "no-wm" as second argument there is no window manager to move it: the window follows the
# mouse by itself.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/petlib.sh" "$1"

if [ "${2:-}" = no-wm ]; then
  start_display
else
  start_display wm
fi
start_pet
x0=$X y0=$Y

# drag_from DX DY: presses the left button at (DX, DY) of the window and moves the mouse 60 px
# right and 42 px down, in steps, before letting go.
drag_from() {
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
  local step
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((X + $1 + step * 10)) $((Y + $2 + step * 7))
  done
  xdotool mouseup 1
}
window_place() {
  xdotool getwindowgeometry --shell "$pet_id" | grep -E '^(X|Y)=' | tr '\n' ' '
}

drag_from 100 60  # on the stage
drag_from 92 145  # on CLEAN UP POOP
# The menu opened by a right click comes after every event before it, a move included.
open_menu
xdotool key Escape
[ "$(window_place)" = "X=$x0 Y=$y0 " ] || fail "a press on the stage or a button moved the window: $(window_place)"

# On the body. A busy window manager may take the pointer only after the first moves, so the
# mouse keeps moving, between 10 and 60 px right and 7 and 42 px down of the press, until the
# window has followed it.
body_x=$((X + 70)) body_y=$((Y + 25)) step=0
xdotool mousemove "$body_x" "$body_y" mousedown 1
moved_down_right() {
  step=$((step + 1))
  xdotool mousemove $((body_x + (step % 6 + 1) * 10)) $((body_y + (step % 6 + 1) * 7))
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
  [ "$X" -gt "$x0" ] && [ "$Y" -gt "$y0" ]
}
wait_for 10 moved_down_right
xdotool mouseup 1
screenshot "$pet_shots/pet-drag${2:+-$2}.png"
echo "ok: the body drags the window, the stage and the buttons do not"
