#!/usr/bin/env bash
# The egg: the window's corners show the desktop and a click there reaches what lies beneath (the
# desktop's root window); the body drags the window, the stage does not.
. "$(dirname "$0")/winelib.sh" "$1" "$2"
start_display wm tray
fresh_prefix
start_pet
screenshot "$win_shots/win_shape.png"

root_colour=$(pixel_at 1 1)
for corner in 1,1 138,1 1,168 138,168; do
  cx=$((X + ${corner%,*})) cy=$((Y + ${corner#*,}))
  [ "$(pixel_at "$cx" "$cy")" = "$root_colour" ] || fail "the corner $corner does not show the desktop"
  xdotool mousemove "$cx" "$cy"
  eval "$(xdotool getmouselocation --shell | grep WINDOW)"
  [ "$WINDOW" != "$pet_id" ] || fail "the corner $corner belongs to the pet window"
done
[ "$(pixel_at $((X + 70)) $((Y + 25)))" != "$root_colour" ] || fail "the egg's body shows the desktop"

# drag_by DX DY FROM_X FROM_Y: presses the left button at (FROM_X, FROM_Y) of the window and moves.
drag_from() {
  xdotool mousemove $((X + $3)) $((Y + $4)) mousedown 1
  xdotool mousemove_relative --sync -- 10 10
  xdotool mousemove_relative --sync -- $(($1 - 10)) $(($2 - 10))
  xdotool mouseup 1
}
moved_to() {
  eval "$(xdotool getwindowgeometry --shell "$pet_id" | sed 's/^/NOW_/')"
  [ "$NOW_X" = "$1" ] && [ "$NOW_Y" = "$2" ]
}
# The cases: where the press is, and whether the window follows.
for case in "70 25 follows" "60 80 stays"; do
  read -r px py outcome <<<"$case"
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
  drag_from 60 40 "$px" "$py"
  if [ "$outcome" = follows ]; then
    wait_for 5 moved_to $((X + 60)) $((Y + 40))
  else
    wait_for 5 moved_to "$X" "$Y"
  fi
done
echo "PASS: the corners are the desktop's, the body drags and the stage does not"
