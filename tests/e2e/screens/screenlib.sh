# Helpers for the tests of changing screens: a real X server, Xorg with the dummy video driver,
# whose outputs RandR switches on and off, moves and resizes as a laptop's docking or a projector
# would. Source it after lib.sh and petlib.sh:
#   . "$(dirname "$0")/screenlib.sh"
# Two outputs side by side: DUMMY0 1280 x 1024 on the left, DUMMY1 1024 x 768 on the right.

screens_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Xorg drives no real hardware here, but it still wants root to start.
if [ "$(id -u)" -ne 0 ] || ! command -v Xorg >/dev/null || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  echo "SKIP: needs root and Xorg with the dummy driver (scripts/setup installs it)"
  exit 77
fi

# start_xorg: a private Xorg on a free display number with openbox. Exports DISPLAY.
start_xorg() {
  start_xorg_server
  start_window_manager
  wait_for 20 wm_manages_no_window
}

# start_xorg_server: the same without a window manager.
start_xorg_server() {
  local number=$((100 + ($$ * 7 + RANDOM) % 800)) tries=0
  while :; do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
      # Without a terminal of its own: no virtual terminal is taken or switched.
      start_background Xorg ":$number" -config "$screens_dir/xorg-dummy.conf" -noreset -nolisten tcp \
        -nolisten local -novtswitch -sharevts -logfile "$pet_temp/xorg.log" >"$pet_temp/xorg.out" 2>&1
      export DISPLAY=":$number"
      local deadline=$((SECONDS + 20))
      until xdpyinfo >/dev/null 2>&1; do
        kill -0 "$last_pid" 2>/dev/null || break
        [ "$SECONDS" -lt "$deadline" ] || fail "Xorg did not start: $(tail -n 5 "$pet_temp/xorg.log")"
        sleep 0.05
      done
      kill -0 "$last_pid" 2>/dev/null && break
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || fail "no free display number for Xorg"
    number=$((100 + (number - 99) % 800))
  done
  # The dummy driver has sixteen outputs and gives modes to the first only; the second takes one
  # of the same modes.
  xrandr --addmode DUMMY1 1024x768
  xrandr --addmode DUMMY0 1024x768
  outputs_side_by_side DUMMY0
}

# outputs_side_by_side PRIMARY: both outputs on, DUMMY1 right of DUMMY0, PRIMARY the primary.
outputs_side_by_side() {
  xrandr --output DUMMY0 --mode 1280x1024 --pos 0x0 --output DUMMY1 --mode 1024x768 --pos 1280x0 \
    --output "$1" --primary
  wait_for 10 monitors_are "DUMMY0 1280x1024+0+0" "DUMMY1 1024x768+1280+0"
}

# monitors: prints each RandR monitor as "NAME WxH+X+Y", the primary marked with a *.
monitors() {
  xrandr --listmonitors | sed -n 's|^ *[0-9]*: +\(\*\?\)\([A-Z0-9]*\) \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*\(+[0-9]*+[0-9]*\).*|\1\2 \3x\4\5|p'
}

# monitors_are "NAME WxH+X+Y"...: the monitors are exactly these (the primary's * ignored).
monitors_are() {
  [ "$(monitors | tr -d '*' | sort)" = "$(printf '%s\n' "$@" | sort)" ]
}

# pet_window_at_any_scale: prints the id of the pet's window, 140 x 170 times a whole scale.
pet_window_at_any_scale() {
  local id
  for id in $(xdotool search --onlyvisible --name '^QUIBBLON$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/CANDIDATE_/')"
    if [ $((CANDIDATE_WIDTH * 17)) -eq $((CANDIDATE_HEIGHT * 14)) ] && [ $((CANDIDATE_WIDTH % 140)) -eq 0 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# pet_place: sets X, Y, WIDTH, HEIGHT of the pet's window and its scale S.
pet_place() {
  eval "$(xdotool getwindowgeometry --shell "$pet_id")"
  S=$((WIDTH / 140))
}

# pet_painted_whole: the window shows its stage at its scale, the stage's colour at both ends of
# the stage's middle row.
pet_painted_whole() {
  pet_id=$(pet_window_at_any_scale) || return 1
  pet_place
  [ "$(pixel_at $((X + 34 * S)) $((Y + 84 * S)))" = "$stage_colour" ] &&
    [ "$(pixel_at $((X + 102 * S)) $((Y + 84 * S)))" = "$stage_colour" ]
}

# start_pet_anywhere [ENV=VALUE...]: starts the pet and waits for its first whole frame.
start_pet_anywhere() {
  start_background env "$@" bash -c 'cd "$1" && exec "$2"' start_pet "$pet_temp/cwd" "$pet_program"
  pet_pid=$last_pid
  wait_for 20 pet_painted_whole
}

# drag_pet_by DX DY: drags the window by its body (70, 25 in the window's units) by DX, DY, as a
# hand would: in steps, holding the button until the window has come along, since the window
# manager takes the move over from the pet on the press and a button let go first ends the move
# wherever the window manager had got to. On a heavily loaded machine openbox has been seen to stop
# following a drag halfway, its move still held: then, as a hand would, the button is let go and
# the window taken up again where it lies, for the rest of the way.
drag_pet_by() {
  pet_place
  local to_x=$((X + $1)) to_y=$((Y + $2)) attempt
  for attempt in 1 2 3; do
    [ "$attempt" = 1 ] || echo "note: the window manager let the drag go at $X,$Y; taken up again" >&2
    drag_pet_once $((to_x - X)) $((to_y - Y)) && return 0
    pet_place
  done
  fail "the window manager did not move the pet to $to_x,$to_y (it is at $X,$Y)"
}

# drag_pet_once DX DY: one drag by DX, DY; fails when the window has not come along.
drag_pet_once() {
  local from_x=$((X + 70 * S)) from_y=$((Y + 25 * S)) to_x=$((X + $1)) to_y=$((Y + $2)) step followed=0
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((from_x + $1 * step / 10)) $((from_y + $2 * step / 10))
  done
  local deadline=$((SECONDS + 5))
  until window_follows_pointer_to $((from_x + $1)) $((from_y + $2)) "$to_x" "$to_y"; do
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  window_follows_pointer_to $((from_x + $1)) $((from_y + $2)) "$to_x" "$to_y" && followed=1
  xdotool mouseup 1
  [ "$followed" = 1 ]
}

# window_follows_pointer_to PX PY WX WY: the pointer, stirred, rests at PX, PY and the pet's window
# has come to WX, WY (a device pixel either way: the window manager rounds at a change of scale).
window_follows_pointer_to() {
  xdotool mousemove $(($1 - 1)) "$2" mousemove "$1" "$2"
  pet_place
  [ $((X - $3)) -ge -1 ] && [ $((X - $3)) -le 1 ] && [ $((Y - $4)) -ge -1 ] && [ $((Y - $4)) -le 1 ]
}

# pet_has_handled_all_events: a right click opens the pet's menu and Escape closes it again. The
# menu's loop runs whatever the pet had queued before the click, so once it has closed, the pet
# has answered every change of the screens made before.
pet_has_handled_all_events() {
  pet_place
  xdotool mousemove $((X + 70 * S)) $((Y + 25 * S)) click 3
  wait_for 5 menu_open
  xdotool key Escape
  wait_for 5 menu_closed
}

menu_closed() {
  ! menu_open
}

# pet_fully_on X Y WIDTH HEIGHT: the pet's window lies wholly inside that rectangle.
pet_fully_on() {
  pet_place
  [ "$X" -ge "$1" ] && [ "$Y" -ge "$2" ] && [ $((X + WIDTH)) -le $(($1 + $3)) ] && [ $((Y + HEIGHT)) -le $(($2 + $4)) ]
}

# pet_at X Y: the pet's window is at that place.
pet_at() {
  pet_place
  [ "$X" = "$1" ] && [ "$Y" = "$2" ]
}

# pet_after_screen_change WHAT PLACE CHANGE EXPECTED SHOT [TELL...]: with both outputs on, the pet
# put at PLACE ("X Y"), the outputs changed by xrandr's arguments CHANGE and TELL run (what else
# the platform needs to learn of it, if anything); then the pet is where EXPECTED says: "stays",
# or "X Y" and the output's rectangle "X Y WIDTH HEIGHT" it must lie fully on. Its looks go to SHOT.
pet_after_screen_change() {
  local what=$1 place=$2 change=$3 expected=$4 shot=$5 px py ex ey ox oy ow oh
  shift 5
  outputs_side_by_side DUMMY0
  pet_has_handled_all_events
  read -r px py <<<"$place"
  xdotool windowmove "$pet_id" "$px" "$py"
  wait_for 10 pet_at "$px" "$py"
  # shellcheck disable=SC2086 # the change is a list of arguments
  xrandr $change
  "$@"
  read -r ex ey ox oy ow oh <<<"$expected"
  if [ "$ex" = stays ]; then
    pet_has_handled_all_events
    pet_at "$px" "$py" || fail "$what: the pet moved to $X, $Y"
  else
    wait_for 20 pet_at "$ex" "$ey"
    pet_fully_on "$ox" "$oy" "$ow" "$oh" || fail "$what: the pet at $X, $Y is not fully on the output"
  fi
  screenshot "$shot"
  echo "ok: $what"
}

# The game's window, $game_id, inside the window manager's frame.
# game_frame: sets X, Y, WIDTH, HEIGHT, the window's place and size inside the frame, and FX, FY,
# FW, FH with the frame. (xdotool adds the frame's offset to the place of a window inside one once
# more; xwininfo does not.)
game_frame() {
  local info left right top bottom
  info=$(xwininfo -id "$game_id")
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$game_id" _NET_FRAME_EXTENTS | sed 's/.*= //')"
  FX=$((X - left)) FY=$((Y - top)) FW=$((WIDTH + left + right)) FH=$((HEIGHT + top + bottom))
}

# game_fully_on X Y WIDTH HEIGHT: the window, frame and all, lies wholly inside that rectangle.
game_fully_on() {
  game_frame
  [ "$FX" -ge "$1" ] && [ "$FY" -ge "$2" ] && [ $((FX + FW)) -le $(($1 + $3)) ] && [ $((FY + FH)) -le $(($2 + $4)) ]
}

# game_at X Y: the window, inside its frame, is at that place.
game_at() {
  game_frame
  [ "$X" = "$1" ] && [ "$Y" = "$2" ]
}

has_frame_extents() {
  xprop -id "$game_id" _NET_FRAME_EXTENTS | grep -q '='
}
