#!/usr/bin/env bash
# The pet under a Wayland compositor, through XWayland (the default) or natively (native):
# the corners of its rectangle show the desktop, a click there reaches the desktop rather than
# the pet, dragging the body moves it, and nothing is printed at start.
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/../pet/petlib.sh" "$1"
. "$(dirname "$0")/westonlib.sh"
mode=${2:-default}
trap 'pet_cleanup; rm -rf "${weston_dir:-}"' EXIT

start_weston
pet_env=(env DISPLAY="$weston_x11")
[ "$mode" = native ] && pet_env+=(QT_QPA_PLATFORM=wayland)

# pet_place: finds the pet by its stage on screen; sets X, Y (the window's top left).
pet_place() {
  import -window root "$pet_temp/screen.png" && local at
  at=$(locate_colour "$pet_temp/screen.png" "$stage_colour") || return 1
  set -- $at
  X=$(($1 - 32)) Y=$(($2 - 51))
}
start_background bash -c 'cd "$1" && shift && exec "$@" 2> "$0"' "$pet_temp/stderr" "$pet_temp/cwd" \
  "${pet_env[@]}" "$pet_program"
pet_pid=$last_pid
wait_for 30 pet_place
home_pointer
screenshot "$pet_shots/pet-wayland-$mode.png"

on_x11() { DISPLAY=$weston_x11 xdotool search --onlyvisible --name '^QUIBBLON$' >/dev/null; }
if [ "$mode" = native ]; then
  ! on_x11 || fail "the pet runs through XWayland although native Wayland was asked for"
else
  on_x11 || fail "the pet does not run through XWayland on a Wayland session"
fi

# Dragging the body moves the window with the mouse; it goes to a place with room around it.
old_x=$X old_y=$Y
xdotool mousemove $((X + 70)) $((Y + 32)) mousedown 1
# The compositor takes the move over a moment after the press: the mouse edges on until the
# window follows it.
follows() { xdotool mousemove_relative -- 1 1 && pet_place && [ "$X,$Y" != "$old_x,$old_y" ]; }
wait_for 10 follows
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((old_x + 70 + (200 - old_x) * step / 10)) $((old_y + 32 + (150 - old_y) * step / 10))
done
xdotool mouseup 1
# What the mouse did before the compositor took the move over is lost: the window lands near
# the mouse's end rather than exactly under it.
near() { [ $(($1 > $2 ? $1 - $2 : $2 - $1)) -le 20 ]; }
moved() { pet_place && near "$X" 200 && near "$Y" 150; }
wait_for 10 moved
# The compositor may still be catching up with the last movements: wait until it has.
settled() { local was="$X $Y"; pet_place && [ "$X $Y" = "$was" ]; }
wait_for 10 settled
screenshot "$pet_shots/pet-wayland-$mode-dragged.png"

for corner in "1 1" "138 1" "1 168" "138 168"; do
  set -- $corner
  pixel=$(pixel_at $((X + $1)) $((Y + $2)))
  near_desktop "$pixel" || fail "corner ($1, $2) shows $pixel instead of the desktop ($desktop_colour)"
done
pixel=$(pixel_at $((X + 70)) $((Y + 3)))
! near_desktop "$pixel" || fail "the top of the egg shows the desktop"

# A right click opens the menu on the body; in a corner it goes to the desktop and opens nothing.
# A menu opens at the mouse and extends right and down: the corner's would cover the first area,
# the body's the second. The body's click comes second, and its menu shows that both were handled.
corner_area() { import -window root -crop "14x4+$((X + 6))+$((Y + 5))" +repage -depth 8 "$1"; }
body_area() { import -window root -crop "40x12+$((X + 90))+$((Y + 34))" +repage -depth 8 "$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != 0 ]; }
body_menu_shown() { body_area "$pet_temp/body-now.png" && differs "$pet_temp/body.png" "$pet_temp/body-now.png"; }
xdotool mousemove 1000 740
corner_area "$pet_temp/corner.png"
body_area "$pet_temp/body.png"
xdotool mousemove $((X + 2)) $((Y + 2)) click 3 mousemove 1000 740
xdotool mousemove $((X + 70)) $((Y + 32)) click 3 mousemove 1000 740
wait_for 10 body_menu_shown
screenshot "$pet_shots/pet-wayland-$mode-menu.png"
corner_area "$pet_temp/corner-now.png"
! differs "$pet_temp/corner.png" "$pet_temp/corner-now.png" || fail "a right click in a corner opened the pet's menu"
xdotool key Escape
menu_closed() { ! body_menu_shown; }
wait_for 10 menu_closed

[ ! -s "$pet_temp/stderr" ] || fail "the pet printed at start: $(cat "$pet_temp/stderr")"
echo "ok: the pet on a Wayland session ($mode) is an egg that shows the desktop around it and moves"
