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

# A press on the body hands the drag to the window manager (wine asks openbox with
# _NET_WM_MOVERESIZE), which takes the pointer only once the program has read the press. A drag
# that lets go before then leaves openbox moving the window after the button is up, or never
# moving it: so the pointer is moved and let go only once the window follows it.
moved_to() {
  eval "$(xdotool getwindowgeometry --shell "$pet_id" | sed 's/^/NOW_/')"
  [ "$NOW_X" = "$1" ] && [ "$NOW_Y" = "$2" ]
}
# pointer_step FROM_X FROM_Y: moves the pointer to one of two places near (FROM_X, FROM_Y), in
# turn, so that every step is a motion; true once the window has left its place.
step=0
pointer_step() {
  step=$((1 - step))
  xdotool mousemove $((X + $1 + 10 + step)) $((Y + $2 + 10 + step))
  ! moved_to "$X" "$Y"
}
# The cases, in this order: where the press is and whether the window follows a move of the
# pointer by (60, 40). The stage's drag comes first: had it started a move, however late, the
# body's drag after it would not end where it should.
for case in "60 80 stays" "70 25 follows"; do
  read -r px py outcome <<<"$case"
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
  xdotool mousemove $((X + px)) $((Y + py)) mousedown 1
  if [ "$outcome" = follows ]; then
    wait_for 20 pointer_step "$px" "$py"
  fi
  xdotool mousemove $((X + px + 60)) $((Y + py + 40))
  if [ "$outcome" = follows ]; then
    wait_for 10 moved_to $((X + 60)) $((Y + 40))
  fi
  xdotool mouseup 1
  if [ "$outcome" = follows ]; then
    wait_for 5 moved_to $((X + 60)) $((Y + 40))
  else
    moved_to "$X" "$Y" || fail "a drag on the stage moved the window to $NOW_X,$NOW_Y"
  fi
done
echo "PASS: the corners are the desktop's, the body drags and the stage does not"
